/*
 * Keeps documents in two SQLite tables, one row per document and one per field, so a document
 * without fields still exists. Read and List share Select, and both Select and Write run their SQL
 * through Mending, which opens the connection when needed and tries once more when the file is
 * damaged or has been moved. Whatever is passed over or set aside on the way is gathered in
 * `notes` until TakeNotes empties them.
 */
#include "platform/remote/document_file.h"

#include <fmt/format.h>

#include <optional>

#include "platform/storage/files.h"
#include "platform/storage/sql.h"

namespace {

// The type is stored beside the value because SQLite has no boolean or timestamp of its own; both
// are kept as integers.
struct StoredField {
  std::string type;
  SqlValue value;
};

StoredField ToStored(const FieldValue& value) {
  if (const auto* flag = std::get_if<bool>(&value)) return {"bool", std::int64_t{*flag}};
  if (const auto* number = std::get_if<std::int64_t>(&value)) return {"integer", *number};
  if (const auto* moment = std::get_if<Moment>(&value)) return {"timestamp", moment->time_since_epoch().count()};
  // A ServerTimestamp would throw here, so it must have been replaced by a Moment before the
  // write.
  return {"text", std::get<std::string>(value)};
}

// Text is taken as text whatever the type column says, and an integer of an unknown type as a
// plain integer. Other kinds of value, null among them, give nothing.
std::optional<FieldValue> FromStored(const SqlValue& type, const SqlValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  const auto* number = std::get_if<std::int64_t>(&value);
  if (!number) return std::nullopt;
  if (type == SqlValue("bool")) return *number != 0;
  if (type != SqlValue("timestamp")) return *number;
  // Anyone may have written the file, and the game subtracts these.
  constexpr Moment kLatest = std::chrono::sys_days(std::chrono::year(10000) / 1 / 1);
  // A moment out of range is turned down, not clamped, so its field counts as unreadable.
  const Moment moment{Ticks(*number)};
  return moment >= Moment() && moment < kLatest ? std::optional<FieldValue>(moment) : std::nullopt;
}

}  // namespace

DocumentFile::DocumentFile(std::filesystem::path file) : file(std::move(file)) {}

// Defined here because destroying the unique_ptr needs the complete SqlConnection, which the
// header only declares.
DocumentFile::~DocumentFile() = default;

// `connection` is set only after every check has passed, so a file that fails one is opened and
// checked again at the next call.
SqlConnection& DocumentFile::Connection() {
  if (connection) return *connection;
  auto opened = std::make_unique<SqlConnection>(file);
  // Waits up to five seconds for a lock that another game holds before giving up.
  opened->Run("PRAGMA busy_timeout = 5000");
  opened->Run("CREATE TABLE IF NOT EXISTS documents (collection TEXT, id TEXT, PRIMARY KEY (collection, id))");
  opened->Run(
      "CREATE TABLE IF NOT EXISTS fields (collection TEXT, id TEXT, name TEXT, type TEXT, value, "
      "PRIMARY KEY (collection, id, name))");
  // Tables of the same names but other columns are someone else's.
  opened->Run("SELECT collection, id FROM documents LIMIT 0");
  // LIMIT 0 fetches no rows; naming the columns is enough to make the statement fail when one is
  // absent.
  opened->Run("SELECT collection, id, name, type, value FROM fields LIMIT 0");
  // A sound file answers with the single row "ok". Otherwise the error is marked as damage, which
  // lets Mending set the file aside.
  if (opened->Run("PRAGMA quick_check(1)") != std::vector<SqlRow>{{std::string("ok")}}) {
    throw SqlError("its pages do not agree", true);
  }
  connection = std::move(opened);
  return *connection;
}

// `work` may run twice, so it must bear repeating: Select only reads, and Write is one
// transaction. Errors other than damage or a moved file go straight to the caller, as does any
// failure of the second run.
template <class Work>
auto DocumentFile::Mending(const Work& work) {
  try {
    return work(Connection());
  } catch (const SqlError& error) {
    if (!error.damaged && !error.moved) throw;
    // Dropped so that Connection opens the path anew instead of returning the same connection.
    connection.reset();
  }
  // Another game on the file may have set it aside already, and made a fresh one.
  try {
    // Opening repeats the checks, so a sound file that another game has put there is kept and only
    // a damaged one is set aside.
    Connection();
  } catch (const SqlError& error) {
    if (!error.damaged) throw;
    connection.reset();
    SetAside(error.what());
  }
  return work(Connection());
}

void DocumentFile::SetAside(const std::string& cause) {
  const Files::SetAsideResult result = Files::MoveAside(file, cause);
  notes.push_back(result.message);
  // Marked as not damaged: the file is still in place, and the error should reach the caller.
  if (!result.moved) throw SqlError(result.message, false);
  // A journal left beside it belongs to it, and would be played back into the fresh file.
  for (const char* suffix : {"-journal", "-wal"}) {
    const std::filesystem::path journal = file.string() + suffix;
    if (Files::Exists(journal)) notes.push_back(Files::MoveAside(journal, cause).message);
  }
}

Document DocumentFile::Read(const DocumentPath& document) {
  std::vector<Document> found = Select(document.Parent(), document.Id());
  return found.empty() ? Document{document.Id(), false, {}} : std::move(found.front());
}

std::vector<Document> DocumentFile::List(const DocumentPath& collection) { return Select(collection, ""); }

std::vector<Document> DocumentFile::Select(const DocumentPath& collection, const std::string& id) {
  const std::vector<SqlRow> rows = Mending([&](SqlConnection& sql) {
    // The left join gives a document without fields one row of nulls. An empty ?2 matches every
    // id, any other only its own.
    return sql.Run(
        "SELECT id, fields.rowid, name, type, value FROM documents LEFT JOIN fields USING (collection, id) "
        "WHERE collection = ?1 AND ?2 IN (id, '') ORDER BY id",
        {collection.Text(), id});
  });
  std::vector<Document> documents;
  int unreadable = 0;
  for (const SqlRow& row : rows) {
    const auto* rowId = std::get_if<std::string>(&row[0]);
    if (!rowId) {
      ++unreadable;
      continue;
    }
    // Ordering by id brings a document's rows together, so comparing with the last one is enough:
    // two field rows of "a" and one empty row of "b" make two documents.
    if (documents.empty() || documents.back().id != *rowId) documents.push_back({*rowId, true, {}});
    // A row id is null only where the join found no field, which tells an empty document from a
    // field whose value is null.
    const bool hasField = !std::holds_alternative<std::monostate>(row[1]);
    const auto* name = std::get_if<std::string>(&row[2]);
    if (const auto value = FromStored(row[3], row[4]); name && value) {
      documents.back().fields[*name] = *value;
    } else if (hasField) {
      ++unreadable;
    }
  }
  if (unreadable > 0) {
    notes.push_back(fmt::format("{} records of {} cannot be read and are passed over", unreadable, collection.Text()));
  }
  return documents;
}

void DocumentFile::Write(const DocumentPath& document, const DocumentFields& fields, bool keepOtherFields) {
  const std::string collection = document.Parent().Text();
  Mending([&](SqlConnection& sql) {
    // One transaction, so other games on the file never see a document with its old fields gone
    // and the new ones half written.
    sql.Transaction([&] {
      // An existing document keeps its row. With no fields given, this row alone makes the
      // document exist.
      sql.Run("INSERT OR IGNORE INTO documents VALUES (?, ?)", {collection, document.Id()});
      if (!keepOtherFields) sql.Run("DELETE FROM fields WHERE collection = ? AND id = ?", {collection, document.Id()});
      for (const auto& [name, value] : fields) {
        const StoredField stored = ToStored(value);
        sql.Run("REPLACE INTO fields VALUES (?, ?, ?, ?, ?)",
                {collection, document.Id(), name, stored.type, stored.value});
      }
    });
  });
}
