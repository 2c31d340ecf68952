/*
 * Runs SQL on one owned SQLite connection and turns result codes into exceptions. Run prepares,
 * binds, steps and finalizes a statement in one call and gathers its rows in memory; Transaction
 * puts such calls between a BEGIN and a COMMIT. Failures pass through Check, which reads the
 * connection's last error and so has to come before another call on that connection.
 */
#include "platform/storage/sql.h"

#include <sqlite3.h>

namespace {

int Bind(sqlite3_stmt* statement, int position, const SqlValue& value) {
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, position, *whole);
  if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, position, *real);
  if (const auto* text = std::get_if<std::string>(&value)) {
    // SQLITE_STATIC makes SQLite use the text in place; the values outlive the statement, which
    // Run finalizes before it returns.
    return sqlite3_bind_text64(statement, position, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  return sqlite3_bind_null(statement, position);
}

SqlValue Column(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
      return std::int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      return std::string(text, sqlite3_column_bytes(statement, column));
    }
    default:
      return {};
  }
}

}  // namespace

SqlConnection::SqlConnection(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // A failed open can still hand back a connection, which Check needs for its message and which
  // has to be closed.
  connection.reset(opened);
  Check(result);
}

std::vector<SqlRow> SqlConnection::Run(const char* statement, std::initializer_list<SqlValue> values) {
  sqlite3_stmt* prepared = nullptr;
  Check(sqlite3_prepare_v2(connection.get(), statement, -1, &prepared, nullptr));
  // Finalizes on a throw as well; sqlite3_close refuses while statements are open.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);
  int position = 0;
  for (const SqlValue& value : values) Check(Bind(prepared, ++position, value));

  std::vector<SqlRow> rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
    SqlRow& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(prepared); ++column) row.push_back(Column(prepared, column));
  }
  Check(result);
  return rows;
}

void SqlConnection::Transaction(const std::function<void()>& work) {
  // Takes the write lock at once, and stands outside the try because a failed BEGIN leaves nothing
  // to roll back.
  Run("BEGIN IMMEDIATE");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    // After some errors the transaction is already gone, so this may fail harmlessly.
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void SqlConnection::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  // The statements are fixed, so a plain error means that the tables are not the ones this game made.
  const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  // The result carries just the basic code, so the extended one is asked for separately.
  const bool moved = sqlite3_extended_errcode(connection.get()) == SQLITE_READONLY_DBMOVED;
  throw SqlError(sqlite3_errmsg(connection.get()), damaged, moved);
}
