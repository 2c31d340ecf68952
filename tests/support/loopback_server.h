// A web server on 127.0.0.1 that serves what the test gives it.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();

  /// `path` has no leading slash. Any other path is not found.
  void Serve(const std::string& path, std::string body);
  void Redirect(const std::string& path, std::string address);
  std::string Address(const std::string& path = "") const;
  int RequestCount() const;

 private:
  std::unique_ptr<httplib::Server> server;
  std::thread thread;
  int port = 0;
  mutable std::mutex mutex;
  std::map<std::string, std::string> bodies, redirects;
  int requestCount = 0;
};
