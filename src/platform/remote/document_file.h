// The SQLite file of the document database. Its calls block, throw on failure, and come from one thread at a time.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/remote/document.h"

class SqlConnection;

class DocumentFile {
 public:
  /// The file is opened at first use. Other games may be using it, so a damaged one is left where it is.
  explicit DocumentFile(std::filesystem::path file);
  ~DocumentFile();

  Document Read(const DocumentPath& document);
  std::vector<Document> List(const DocumentPath& collection);
  void Write(const DocumentPath& document, const DocumentFields& fields, bool keepOtherFields);

 private:
  SqlConnection& Connection();
  /// An empty `id` selects the whole collection.
  std::vector<Document> Select(const DocumentPath& collection, const std::string& id);

  std::filesystem::path file;
  std::unique_ptr<SqlConnection> connection;
};
