#include "services/sqlite_statement.h"

namespace services {

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) {
  if (!db || sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
  }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

bool SqliteStatement::bind(int index, std::string_view text) {
  // A zero-length text must still bind as text, not NULL, so the pointer is never null.
  return stmt_ && sqlite3_bind_text(stmt_, index, text.empty() ? "" : text.data(),
                                    static_cast<int>(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

bool SqliteStatement::bind(int index, int value) {
  return stmt_ && sqlite3_bind_int(stmt_, index, value) == SQLITE_OK;
}

int SqliteStatement::step() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_MISUSE; }

int SqliteStatement::columnInt(int column) const { return sqlite3_column_int(stmt_, column); }

std::string_view SqliteStatement::columnText(int column) const {
  auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  if (!bytes) return {};
  return {bytes, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))};
}

}  // namespace services
