// The app's only persistent store: a nickname for every printer listed, and the names of each
// printer's eight media presets, in one SQLite file in the device's writable folder.
//
// Use: dbInitialize("pocketdeck"), operations, dbFinalize(); one such sequence at a time, since
// the connection is one for the whole module.
// Ownership: the application object keeps the one instance; the file and its rows outlive runs.
// Thread: engine thread only; nothing is locked.
// Failure: dbInitialize, createSchema and dropTable return 1 / 0; the other operations 0 / 3,
// logging "[DB ERR] ..." where a caller could not tell why. The two list operations never fail:
// they fall back to the key or the default names. The file is never deleted or replaced.
#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

class DataCtrlDbModule : public engine::Node {
 public:
  static constexpr int kOk = 0;
  static constexpr int kError = 3;
  // Read buffers hold this many bytes; a name fills at most one less.
  static constexpr size_t kNameBufferSize = 256;
  // The most bytes of a name that are read back whole; a field for a name takes no more.
  static constexpr size_t kNameMaxBytes = kNameBufferSize - 1;
  static constexpr int kPresetCount = 8;

  static DataCtrlDbModule* create() { return engine::make<DataCtrlDbModule>(); }
  // "NAME1" to "NAME8" for slots 0 to 7.
  static std::string defaultPresetName(int slot);

  int dbInitialize(const std::string& name);
  int createSchema();
  int dbFinalize();
  int dropTable();
  int dbReset();
  int rollbackTransaction();

  int dbGetCountPrinterData(int* count);
  int dbGetCountPrinterDataAtAddress(int* count, const std::string& address);
  int dbGetCountPresetData(int* count, const std::string& address);
  // Copy the first matching name into `out` (kNameBufferSize zeroed bytes), cut to fit at a
  // character boundary; no terminator is written, so the caller zeroes the buffer first.
  int dbGetNamePrinterDataAtAddress(char* out, const std::string& address);
  int dbGetNamePresetDataAtIndex(char* out, const std::string& address, int presetno);

  int dbAddPrinterData(const std::string& address, const std::string& name);
  int dbAddPresetData(const std::string& address, int presetno, const std::string& name);
  int updatePrinterName(const std::string& address, const std::string& name);
  int updatePresetName(const std::string& address, int presetno, const std::string& name);
  int deleteTBL_printerData();
  int deleteTBL_presetData();

  // One display name per key, in order; a key seen for the first time is stored as its own name.
  std::vector<std::string> getPrinterNameArray(const std::vector<std::string>& keys);
  // The printer's eight preset names; a missing or damaged set is first replaced, as a whole, by
  // "NAME1" to "NAME8".
  std::vector<std::string> getPresetNameArray(const std::string& address);

 private:
  // Runs a statement without parameters; false (nothing logged) when it failed.
  bool exec(const char* sql);
  // Replaces the printer's preset rows by the defaults in one transaction, or leaves them be.
  bool resetPresets(const std::string& address);
};
