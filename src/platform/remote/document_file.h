// The SQLite file of the document database. Its calls block, throw on failure, and come from one thread at a time.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/remote/document.h"

class SqlConnection;

class DocumentFile {
 public:
  /// The file is opened at first use. One that is damaged, or holds other tables, is set aside and made afresh; the
  /// other games on it find the fresh one at their next call.
  explicit DocumentFile(std::filesystem::path file);
  ~DocumentFile();

  /// Records that cannot be read are passed over.
  Document Read(const DocumentPath& document);
  std::vector<Document> List(const DocumentPath& collection);
  void Write(const DocumentPath& document, const DocumentFields& fields, bool keepOtherFields);

  /// What the calls since the last time passed over or mended, for the main thread to log.
  std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }

 private:
  SqlConnection& Connection();
  /// Runs `work`, once more on a fresh file when this one turns out to be damaged.
  template <class Work>
  auto Mending(const Work& work);
  void SetAside(const std::string& cause);
  /// An empty `id` selects the whole collection.
  std::vector<Document> Select(const DocumentPath& collection, const std::string& id);

  std::filesystem::path file;
  std::unique_ptr<SqlConnection> connection;
  std::vector<std::string> notes;
};
