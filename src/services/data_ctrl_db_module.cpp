/*
 * Keeps printer and preset names in two SQLite tables behind one shared connection. dbInitialize
 * opens the file and creates what is absent, the operations in between prepare, bind and step
 * their statements on that connection, and dbFinalize closes it. Values from callers are bound as
 * parameters, while exec runs fixed statements. The preset reset is the one place that groups
 * several changes in a transaction.
 */
#include "services/data_ctrl_db_module.h"

#include <sqlite3.h>

#include <cstring>
#include <string_view>

#include "engine/device.h"
#include "engine/files.h"
#include "engine/utf8.h"
#include "services/sqlite_statement.h"

using services::SqliteStatement;

namespace {

constexpr const char* kTag = "db";

// One connection for the whole module: callers open, use and close it in one sequence.
sqlite3* gDb = nullptr;

// Nothing in these tables forbids two rows for one address, so the list operations count the rows
// before they add any.
constexpr const char* kCreateTables[] = {
    "CREATE TABLE IF NOT EXISTS TBL_printerData ( id INTEGER PRIMARY KEY, address TEXT, name "
    "TEXT )",
    "CREATE TABLE IF NOT EXISTS TBL_presetData ( id INTEGER PRIMARY KEY, address TEXT, presetno "
    "INTEGER, name TEXT )",
};
// Both use one index name, so the second finds it taken and creates nothing; stored files
// already look like this.
constexpr const char* kCreateIndexes[] = {
    "CREATE INDEX IF NOT EXISTS IDX_ADDRESS ON TBL_printerData( address )",
    "CREATE INDEX IF NOT EXISTS IDX_ADDRESS ON TBL_presetData( address )",
};

void logInfo(const char* text) { engine::logf(engine::LogLevel::Info, kTag, "%s", text); }

// SQLite keeps only the message of the latest call on the connection, so this has to run before
// any further database call.
void logDbError() {
  engine::logf(engine::LogLevel::Error, kTag, "[DB ERR] %s",
               gDb ? sqlite3_errmsg(gDb) : "database is not open");
}

// A null address means that the statement has no parameter. COUNT(*) gives a row even when nothing
// matches, so no match is kOk with 0; on an error *count is left as it was.
int countRows(int* count, const char* sql, const std::string* address) {
  SqliteStatement st(gDb, sql);
  if (st.ok() && (!address || st.bind(1, *address)) && st.step() == SQLITE_ROW) {
    if (count) *count = st.columnInt(0);
    return DataCtrlDbModule::kOk;
  }
  logDbError();
  return DataCtrlDbModule::kError;
}

// Expects a statement with its parameters bound and the name as its first column.
int readName(char* out, SqliteStatement& st) {
  int rc = st.step();
  if (rc == SQLITE_ROW) {
    // The text belongs to the current row of the statement, so it is copied before the statement
    // is stepped again or destroyed. The cut leaves at least the last of the 256 buffer bytes
    // untouched: after 254 bytes, a two-byte character would need 256, so it is dropped whole and
    // 254 bytes are copied.
    std::string_view name =
        engine::utf8::cutAtCharacter(st.columnText(0), DataCtrlDbModule::kNameMaxBytes);
    if (out) std::memcpy(out, name.data(), name.size());
    return DataCtrlDbModule::kOk;
  }
  // SQLITE_DONE means that no row matched. The caller gets kError for that too, but it is not
  // logged as a database error.
  if (rc != SQLITE_DONE) logDbError();
  return DataCtrlDbModule::kError;
}

// An UPDATE that matches no row also ends with SQLITE_DONE, so kOk does not prove that a name was
// changed.
int runUpdate(SqliteStatement& st) {
  if (st.step() == SQLITE_DONE) return DataCtrlDbModule::kOk;
  logDbError();
  return DataCtrlDbModule::kError;
}

}  // namespace

int DataCtrlDbModule::dbInitialize(const std::string& name) {
  logInfo("[DataCtrlDbModule::dbInitialize]");
  // A connection left open by an unfinished sequence would otherwise leak.
  if (gDb) dbFinalize();
  std::string path = engine::files::writablePath() + name;
  if (sqlite3_open_v2(path.c_str(), &gDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    // A failed open usually still yields a handle that carries the error message, so the order is
    // log, close, clear.
    logDbError();
    sqlite3_close(gDb);
    gDb = nullptr;
    return 0;
  }
  // If this gives 0 the connection is still open, and dbFinalize or the next dbInitialize has to
  // close it.
  return createSchema();
}

int DataCtrlDbModule::createSchema() {
  // Tables come before indexes, because an index needs its table. On a file that already has them
  // these statements change nothing and the rows stay.
  for (const char* sql : kCreateTables) {
    if (!exec(sql)) {
      logDbError();
      return 0;
    }
  }
  for (const char* sql : kCreateIndexes)
    if (!exec(sql)) return 0;
  return 1;
}

int DataCtrlDbModule::dbFinalize() {
  logInfo("[DataCtrlDbModule::dbFinalize]");
  int rc = sqlite3_close(gDb);
  // SQLite refuses to close while a statement is unfinished and the connection then stays valid,
  // so the pointer is cleared only on success. The result is SQLite's own code; closing a null
  // connection counts as success.
  if (rc == SQLITE_OK) gDb = nullptr;
  return rc;
}

int DataCtrlDbModule::dropTable() {
  // If the first drop fails the second is not tried. Dropping a table removes its indexes as well.
  return exec("DROP TABLE IF EXISTS TBL_printerData ") &&
                 exec("DROP TABLE IF EXISTS TBL_presetData ")
             ? 1
             : 0;
}

int DataCtrlDbModule::dbReset() {
  logInfo("[DataCtrlDbModule::dbReset]");
  dropTable();
  // Only adds what is absent, so a table that could not be dropped keeps its rows.
  createSchema();
  return 0;
}

// SQLite reports an error when no transaction is open, which gives kError here.
int DataCtrlDbModule::rollbackTransaction() { return exec("ROLLBACK;") ? kOk : kError; }

int DataCtrlDbModule::dbGetCountPrinterData(int* count) {
  return countRows(count, "SELECT COUNT(*) FROM TBL_printerData", nullptr);
}

int DataCtrlDbModule::dbGetCountPrinterDataAtAddress(int* count, const std::string& address) {
  return countRows(count, "SELECT COUNT(*) FROM TBL_printerData WHERE address = ?", &address);
}

int DataCtrlDbModule::dbGetCountPresetData(int* count, const std::string& address) {
  return countRows(count, "SELECT COUNT(*) FROM TBL_presetData WHERE address = ?", &address);
}

int DataCtrlDbModule::dbGetNamePrinterDataAtAddress(char* out, const std::string& address) {
  SqliteStatement st(gDb, "SELECT name FROM TBL_printerData WHERE address = ?");
  if (!st.ok() || !st.bind(1, address)) {
    logDbError();
    return kError;
  }
  return readName(out, st);
}

int DataCtrlDbModule::dbGetNamePresetDataAtIndex(char* out, const std::string& address,
                                                 int presetno) {
  SqliteStatement st(gDb, "SELECT name FROM TBL_presetData WHERE address = ? AND presetno = ?");
  if (!st.ok() || !st.bind(1, address) || !st.bind(2, presetno)) {
    logDbError();
    return kError;
  }
  return readName(out, st);
}

int DataCtrlDbModule::dbAddPrinterData(const std::string& address, const std::string& name) {
  if (name.empty()) return kError;
  SqliteStatement st(gDb, "INSERT INTO TBL_printerData( address, name ) VALUES(?, ?)");
  // A failure is returned without a log line, so logging is left to the caller, as resetPresets
  // does.
  return st.bind(1, address) && st.bind(2, name) && st.step() == SQLITE_DONE ? kOk : kError;
}

int DataCtrlDbModule::dbAddPresetData(const std::string& address, int presetno,
                                      const std::string& name) {
  if (name.empty()) return kError;
  SqliteStatement st(gDb, "INSERT INTO TBL_presetData( address, presetno, name ) VALUES(?, ?, ?)");
  return st.bind(1, address) && st.bind(2, presetno) && st.bind(3, name) && st.step() == SQLITE_DONE
             ? kOk
             : kError;
}

int DataCtrlDbModule::updatePrinterName(const std::string& address, const std::string& name) {
  logInfo("[DataCtrlDbModule::updatePrinterName]");
  SqliteStatement st(gDb, "UPDATE TBL_printerData SET name = ? WHERE address = ?");
  // Parameters are numbered by their place in the SQL text, so the name is 1 and the address 2,
  // the reverse of the argument order.
  if (!st.bind(1, name) || !st.bind(2, address)) {
    logDbError();
    return kError;
  }
  return runUpdate(st);
}

int DataCtrlDbModule::updatePresetName(const std::string& address, int presetno,
                                       const std::string& name) {
  logInfo("[DataCtrlDbModule::updatePresetName]");
  SqliteStatement st(gDb, "UPDATE TBL_presetData SET name = ? WHERE address = ? AND presetno = ?");
  if (!st.bind(1, name) || !st.bind(2, address) || !st.bind(3, presetno)) {
    logDbError();
    return kError;
  }
  return runUpdate(st);
}

int DataCtrlDbModule::deleteTBL_printerData() {
  logInfo("[DataCtrlDbModule::deleteTBL_printerData]");
  if (exec("DELETE FROM TBL_printerData")) return kOk;
  logDbError();
  return kError;
}

int DataCtrlDbModule::deleteTBL_presetData() {
  logInfo("[DataCtrlDbModule::deleteTBL_presetData]");
  if (exec("DELETE FROM TBL_presetData")) return kOk;
  logDbError();
  return kError;
}

bool DataCtrlDbModule::exec(const char* sql) {
  // The test of gDb makes a call without an open connection fail instead of passing null to
  // SQLite.
  return gDb && sqlite3_exec(gDb, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool DataCtrlDbModule::resetPresets(const std::string& address) {
  // Immediate, so a file another process is writing is found out before anything is removed.
  if (!exec("BEGIN IMMEDIATE")) {
    logDbError();
    return false;
  }
  SqliteStatement remove(gDb, "DELETE FROM TBL_presetData WHERE address = ?");
  bool whole = remove.bind(1, address) && remove.step() == SQLITE_DONE;
  // The inserts use the same connection and so belong to the open transaction. The loop stops at
  // the first failure, which keeps a partial set from being committed.
  for (int n = 0; whole && n < kPresetCount; ++n)
    whole = dbAddPresetData(address, n, defaultPresetName(n)) == kOk;
  if (whole && exec("COMMIT")) return true;
  logDbError();
  // Also needed after a failed COMMIT, which can leave the transaction open; it follows the log so
  // that the message logged is that of the failure.
  exec("ROLLBACK");
  return false;
}
