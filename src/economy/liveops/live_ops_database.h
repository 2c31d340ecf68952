// The document database as the live event uses it: when the remote services did not start, every call fails.
#pragma once

#include "platform/platform.h"

// Forwards each call to the platform's database or answers it with a failed request. Callers
// therefore need a single path for errors, whether the service is absent or a request to it went
// wrong.
class LiveOpsDatabase {
 public:
  // The choice is made once: an object built while the services were down keeps failing, and a new
  // one is needed when they are up.
  explicit LiveOpsDatabase(bool available) : service(available ? &Platform::Get().database : nullptr) {}

  Request<Document> Get(const DocumentPath& path) const { return service ? service->Get(path) : Absent<Document>(); }
  Request<> Set(const DocumentPath& path, const DocumentFields& fields = {}) const {
    return service ? service->Set(path, fields) : Absent<Done>();
  }
  Request<> Merge(const DocumentPath& path, const DocumentFields& fields) const {
    return service ? service->Merge(path, fields) : Absent<Done>();
  }
  Request<> Update(const DocumentPath& path, const DocumentFields& fields) const {
    return service ? service->Update(path, fields) : Absent<Done>();
  }
  Request<std::string> Add(const DocumentPath& path, const DocumentFields& fields) const {
    return service ? service->Add(path, fields) : Absent<std::string>();
  }
  Request<std::vector<Document>> List(const DocumentPath& path) const {
    return service ? service->List(path) : Absent<std::vector<Document>>();
  }
  Request<std::vector<Document>> Where(const DocumentPath& path, const std::string& field, const FieldValue& value,
                                       int limit) const {
    return service ? service->Where(path, field, value, limit) : Absent<std::vector<Document>>();
  }

 private:
  // The type must be given at the call, since nothing in the arguments reveals it.
  template <class T>
  static Request<T> Absent() {
    return Request<T>::Failure("there is no database");
  }

  // Not owned; null when there is no database.
  DocumentDatabase* service;
};

/// Whether the request failed, which is logged.
template <class T>
bool Failed(const Request<T>& request, std::string_view what) {
  // `what` completes the sentence, so pass a verb phrase such as "load the table".
  if (!request.Succeeded()) Log::Error("The live event could not {}: {}", what, request.Error());
  return !request.Succeeded();
}
