/*
 * Turns database rows into complete name lists, with one entry per key or preset slot whatever the
 * database answers. Rows are counted first, which tells a database error from a missing row;
 * missing rows are then written, so these reads can change the file.
 */
#include <array>

#include "services/data_ctrl_db_module.h"

std::string DataCtrlDbModule::defaultPresetName(int slot) {
  return "NAME" + std::to_string(slot + 1);
}
std::vector<std::string> DataCtrlDbModule::getPrinterNameArray(
    const std::vector<std::string>& keys) {
  std::vector<std::string> names;
  names.reserve(keys.size());
  for (const std::string& key : keys) {
    int count = 0;
    if (dbGetCountPrinterDataAtAddress(&count, key) != kOk) {
      names.push_back(key);
    } else if (count == 0) {
      // A key listed twice is stored once: after a successful insert its second turn counts 1 and
      // reads the name back.
      dbAddPrinterData(key, key);  // a failed insert only means the key is shown as it is
      names.push_back(key);
    } else {
      // Zeroed for each key, since the read writes no terminator.
      std::array<char, kNameBufferSize> buffer{};
      names.push_back(dbGetNamePrinterDataAtAddress(buffer.data(), key) == kOk
                          ? std::string(buffer.data())
                          : key);
    }
  }
  return names;
}

std::vector<std::string> DataCtrlDbModule::getPresetNameArray(const std::string& address) {
  std::vector<std::string> names;
  int count = 0;
  if (dbGetCountPresetData(&count, address) != kOk) {
    for (int n = 0; n < kPresetCount; ++n) names.push_back(defaultPresetName(n));
    return names;
  }
  // A failed reset keeps the old rows; the reads below then fall back slot by slot.
  if (count != kPresetCount) resetPresets(address);
  for (int n = 0; n < kPresetCount; ++n) {
    std::array<char, kNameBufferSize> buffer{};
    names.push_back(dbGetNamePresetDataAtIndex(buffer.data(), address, n) == kOk
                        ? std::string(buffer.data())
                        : defaultPresetName(n));
  }
  return names;
}
