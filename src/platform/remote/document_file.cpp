#include "platform/remote/document_file.h"

#include <optional>

#include "platform/storage/sql.h"

namespace {

struct StoredField {
  std::string type;
  SqlValue value;
};

StoredField ToStored(const FieldValue& value) {
  if (const auto* flag = std::get_if<bool>(&value)) return {"bool", std::int64_t{*flag}};
  if (const auto* number = std::get_if<std::int64_t>(&value)) return {"integer", *number};
  if (const auto* moment = std::get_if<Moment>(&value)) return {"timestamp", moment->time_since_epoch().count()};
  return {"text", std::get<std::string>(value)};
}

std::optional<FieldValue> FromStored(const SqlValue& type, const SqlValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  const auto* number = std::get_if<std::int64_t>(&value);
  if (!number) return std::nullopt;
  if (type == SqlValue("bool")) return *number != 0;
  if (type != SqlValue("timestamp")) return *number;
  // Anyone may have written the file, and the game subtracts these.
  constexpr Moment kLatest = std::chrono::sys_days(std::chrono::year(10000) / 1 / 1);
  const Moment moment{Ticks(*number)};
  return moment >= Moment() && moment < kLatest ? std::optional<FieldValue>(moment) : std::nullopt;
}

}  // namespace

DocumentFile::DocumentFile(std::filesystem::path file) : file(std::move(file)) {}

DocumentFile::~DocumentFile() = default;

SqlConnection& DocumentFile::Connection() {
  if (connection) return *connection;
  auto opened = std::make_unique<SqlConnection>(file);
  opened->Run("PRAGMA busy_timeout = 5000");
  opened->Run("CREATE TABLE IF NOT EXISTS documents (collection TEXT, id TEXT, PRIMARY KEY (collection, id))");
  opened->Run(
      "CREATE TABLE IF NOT EXISTS fields (collection TEXT, id TEXT, name TEXT, type TEXT, value, "
      "PRIMARY KEY (collection, id, name))");
  connection = std::move(opened);
  return *connection;
}

Document DocumentFile::Read(const DocumentPath& document) {
  std::vector<Document> found = Select(document.Parent(), document.Id());
  return found.empty() ? Document{document.Id(), false, {}} : std::move(found.front());
}

std::vector<Document> DocumentFile::List(const DocumentPath& collection) { return Select(collection, ""); }

std::vector<Document> DocumentFile::Select(const DocumentPath& collection, const std::string& id) {
  const std::vector<SqlRow> rows = Connection().Run(
      "SELECT id, name, type, value FROM documents LEFT JOIN fields USING (collection, id) "
      "WHERE collection = ?1 AND ?2 IN (id, '') ORDER BY id",
      {collection.Text(), id});
  std::vector<Document> documents;
  for (const SqlRow& row : rows) {
    const auto& rowId = std::get<std::string>(row[0]);
    if (documents.empty() || documents.back().id != rowId) documents.push_back({rowId, true, {}});
    const auto* name = std::get_if<std::string>(&row[1]);
    if (const auto value = FromStored(row[2], row[3]); name && value) documents.back().fields[*name] = *value;
  }
  return documents;
}

void DocumentFile::Write(const DocumentPath& document, const DocumentFields& fields, bool keepOtherFields) {
  SqlConnection& sql = Connection();
  const std::string collection = document.Parent().Text();
  sql.Transaction([&] {
    sql.Run("INSERT OR IGNORE INTO documents VALUES (?, ?)", {collection, document.Id()});
    if (!keepOtherFields) sql.Run("DELETE FROM fields WHERE collection = ? AND id = ?", {collection, document.Id()});
    for (const auto& [name, value] : fields) {
      const StoredField stored = ToStored(value);
      sql.Run("REPLACE INTO fields VALUES (?, ?, ?, ?, ?)",
              {collection, document.Id(), name, stored.type, stored.value});
    }
  });
}
