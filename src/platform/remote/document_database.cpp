/*
 * Runs document operations on one DocumentFile in the background, each after the one before it.
 * The public methods pack their arguments into a closure and hand it with a path test to InTurn,
 * which links it to `latestCall`. The closures hold copies, because they run on another thread
 * after the caller has moved on. Notes that the file gathers travel back with the request and are
 * logged in its callback.
 */
#include "platform/remote/document_database.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "platform/remote/document_file.h"

namespace {

// Stamps are filled in when the call is made, so waiting for a turn does not shift them. It has to
// happen before the write, as DocumentFile has no stored form for a ServerTimestamp.
DocumentFields Stamped(DocumentFields fields) {
  for (auto& [name, value] : fields) {
    if (std::holds_alternative<ServerTimestamp>(value)) value = Clock::UtcNow();
  }
  return fields;
}

}  // namespace

DocumentDatabase::DocumentDatabase(const Settings& settings, const std::filesystem::path& dataFolder)
    : Service(settings), file(std::make_unique<DocumentFile>(dataFolder / settings.database)) {}

DocumentDatabase::~DocumentDatabase() {
  // Each call waits for its predecessor, so waiting for the last one covers them all. The workers
  // use `file`, which must outlive them.
  if (latestCall.valid()) latestCall.wait();
}

std::string DocumentDatabase::NewId() {
  std::string id = Random::NewGuid();
  std::erase(id, '-');
  return id;
}

template <class T>
Request<T> DocumentDatabase::InTurn(std::string_view call, bool pathIsValid, std::function<T(DocumentFile&)> work) {
  // Refused calls return before `latestCall` is touched and take no place in the queue.
  if (!pathIsValid) return Refuse<T>(call, "the path is malformed");
  if (settings.Fails(call)) return Refuse<T>(call);

  // Every request has a thread of its own, so each waits for the one before it. The promise is kept on every way out.
  auto finished = std::make_shared<std::promise<void>>();
  // For calls A, B and C, B waits for A's future and C for B's. `latestCall` has no lock, so the
  // calls themselves have to come from one thread.
  std::shared_future<void> previous = std::exchange(latestCall, finished->get_future().share());
  auto notes = std::make_shared<std::vector<std::string>>();
  const Request<T> request = AnswerFromWorker<T>(call, [this, previous, finished, notes, work = std::move(work)] {
    if (previous.valid()) previous.wait();
    // Set before the work so that an exception cannot skip it, yet the next call is released only
    // when this thread ends. On a reused thread that moment would not come, and the queue would
    // stop.
    finished->set_value_at_thread_exit();
    // Notes are taken on failure too, and while it is still this call's turn, so they cannot mix
    // with those of the next one.
    try {
      T result = work(*file);
      *notes = file->TakeNotes();
      return result;
    } catch (...) {
      *notes = file->TakeNotes();
      throw;
    }
  });
  request.Then(nullptr, [notes](const Request<T>&) {
    for (const std::string& note : *notes) Log::Error("{}", note);
  });
  return request;
}

Request<Document> DocumentDatabase::Get(const DocumentPath& document) {
  return InTurn<Document>("database.get", document.IsDocument(),
                          [document](DocumentFile& documents) { return documents.Read(document); });
}

Request<> DocumentDatabase::Set(const DocumentPath& document, DocumentFields fields) {
  return Write("database.set", document, std::move(fields), WriteMode::Replace);
}

Request<> DocumentDatabase::Merge(const DocumentPath& document, DocumentFields fields) {
  return Write("database.merge", document, std::move(fields), WriteMode::Merge);
}

Request<> DocumentDatabase::Update(const DocumentPath& document, DocumentFields fields) {
  return Write("database.update", document, std::move(fields), WriteMode::Update);
}

Request<> DocumentDatabase::Write(std::string_view call, const DocumentPath& document, DocumentFields fields,
                                  WriteMode mode) {
  auto work = [document, mode, fields = Stamped(std::move(fields))](DocumentFile& documents) {
    // Writing would create a missing document, so Update has to look for it first.
    if (mode == WriteMode::Update && !documents.Read(document).exists) {
      throw std::runtime_error("there is no document " + document.Text());
    }
    documents.Write(document, fields, mode != WriteMode::Replace);
    return Done{};
  };
  return InTurn<Done>(call, document.IsDocument(), std::move(work));
}

Request<std::string> DocumentDatabase::Add(const DocumentPath& collection, DocumentFields fields) {
  // The id is made before the call is queued, so the closure can both write the document and
  // return its name.
  auto work = [document = collection / NewId(), fields = Stamped(std::move(fields))](DocumentFile& documents) {
    documents.Write(document, fields, false);
    return document.Id();
  };
  return InTurn<std::string>("database.add", collection.IsCollection(), std::move(work));
}

Request<std::vector<Document>> DocumentDatabase::List(const DocumentPath& collection) {
  return InTurn<std::vector<Document>>("database.list", collection.IsCollection(),
                                       [collection](DocumentFile& documents) { return documents.List(collection); });
}

Request<std::vector<Document>> DocumentDatabase::Where(const DocumentPath& collection, std::string field,
                                                       FieldValue value, int limit) {
  // The whole collection is read and filtered here, so `limit` shortens the result but not the
  // reading. Variants are equal only when their types agree: the integer 1 does not match `true`.
  // A limit of zero or less matches nothing.
  auto work = [collection, field = std::move(field), value = std::move(value), limit](DocumentFile& documents) {
    std::vector<Document> matches;
    for (Document& document : documents.List(collection)) {
      const auto found = document.fields.find(field);
      if (found == document.fields.end() || found->second != value || std::ssize(matches) >= limit) continue;
      matches.push_back(std::move(document));
    }
    return matches;
  };
  return InTurn<std::vector<Document>>("database.where", collection.IsCollection(), std::move(work));
}
