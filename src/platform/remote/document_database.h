// The document database behind the live events: one SQLite file, which several running games may share.
#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <vector>

#include "platform/remote/document.h"
#include "platform/service.h"

class DocumentFile;

/// Calls take effect in the order made, off the main thread. One with a path of the wrong kind fails.
class DocumentDatabase : public Service {
 public:
  DocumentDatabase(const Settings& settings, const std::filesystem::path& dataFolder);
  ~DocumentDatabase();

  /// An id that no other document has.
  static std::string NewId();

  /// Also succeeds when the document does not exist.
  Request<Document> Get(const DocumentPath& document);
  /// Creates the document, or replaces all its fields.
  Request<> Set(const DocumentPath& document, DocumentFields fields = {});
  /// Creates the document, or changes only these fields.
  Request<> Merge(const DocumentPath& document, DocumentFields fields);
  /// Changes these fields; fails when the document does not exist.
  Request<> Update(const DocumentPath& document, DocumentFields fields);
  /// Creates a document with a new id, which is the result.
  Request<std::string> Add(const DocumentPath& collection, DocumentFields fields = {});

  /// Every document of the collection, by id.
  Request<std::vector<Document>> List(const DocumentPath& collection);
  /// The first `limit` documents, by id, that have `field` with that value.
  Request<std::vector<Document>> Where(const DocumentPath& collection, std::string field, FieldValue value, int limit);

 private:
  enum class WriteMode { Replace, Merge, Update };

  template <class T>
  Request<T> InTurn(std::string_view call, bool pathIsValid, std::function<T(DocumentFile&)> work);
  Request<> Write(std::string_view call, const DocumentPath& document, DocumentFields fields, WriteMode mode);

  std::unique_ptr<DocumentFile> file;
  std::shared_future<void> latestCall;
};
