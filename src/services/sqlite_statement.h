// One prepared SQLite statement, finalized when it goes. Keys and names are only ever bound as
// parameters, so no text can change what a statement does.
//
// Ownership: borrows the connection, which must outlive the statement.
// Thread: the connection's. Failure: `ok()` is false when preparing failed; `step()` returns
// SQLite's result code.
#pragma once

#include <sqlite3.h>

#include <string>
#include <string_view>

namespace services {

class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  bool ok() const { return stmt_ != nullptr; }
  // Parameters count from 1, as in SQLite. Both return false when binding failed.
  bool bind(int index, std::string_view text);
  bool bind(int index, int value);
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int step();
  int columnInt(int column) const;
  // The column's bytes as stored; empty for NULL.
  std::string_view columnText(int column) const;

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace services
