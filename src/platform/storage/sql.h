// A thin owner of an SQLite connection: statements with bound values, transactions, and errors as exceptions.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;
using SqlRow = std::vector<SqlValue>;

class SqlError : public std::runtime_error {
 public:
  SqlError(const std::string& message, bool damaged, bool moved = false)
      : std::runtime_error(message), damaged(damaged), moved(moved) {}

  /// The file's contents are at fault, as opposed to the disk or another program.
  bool damaged;
  /// Another program has renamed the file since it was opened; opening the name again finds what is there now.
  bool moved;
};

class SqlConnection {
 public:
  /// Opens or creates the file; on a read-only disk it opens for reading.
  explicit SqlConnection(const std::filesystem::path& file);

  /// Runs one statement with `values` in place of its question marks, and returns its rows.
  std::vector<SqlRow> Run(const char* statement, std::initializer_list<SqlValue> values = {});

  /// Keeps all that `work` writes, or, when anything throws, none of it.
  void Transaction(const std::function<void()>& work);

 private:
  void Check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};
