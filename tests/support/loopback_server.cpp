/*
 * Answers GET requests on a background thread from two maps that the test fills; for a path in
 * both, the redirect wins. One mutex guards the maps and the count, because the test and the
 * server's threads use them at once.
 */
#include "support/loopback_server.h"

#include <httplib.h>

LoopbackServer::LoopbackServer() : server(std::make_unique<httplib::Server>()) {
  server->Get("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
    const std::scoped_lock lock(mutex);
    // Counted before the lookup, so requests that end in 404 are included.
    ++requestCount;
    const std::string path = request.matches[1];
    if (redirects.contains(path)) return response.set_redirect(redirects.at(path));
    if (bodies.contains(path)) return response.set_content(bodies.at(path), "application/octet-stream");
    response.status = 404;
  });
  port = server->bind_to_any_port("127.0.0.1");
  if (port < 0) throw std::runtime_error("no port is free on the loopback address");
  thread = std::thread([this] { server->listen_after_bind(); });
  // A stop that comes before the server runs would be missed.
  while (!server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // The thread sits in listen_after_bind until the server stops, so a join without this would
  // never return.
  server->stop();
  thread.join();
}

void LoopbackServer::Serve(const std::string& path, std::string body) {
  const std::scoped_lock lock(mutex);
  bodies[path] = std::move(body);
}

void LoopbackServer::Redirect(const std::string& path, std::string address) {
  const std::scoped_lock lock(mutex);
  redirects[path] = std::move(address);
}

std::string LoopbackServer::Address(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port) + "/" + path;
}

int LoopbackServer::RequestCount() const {
  const std::scoped_lock lock(mutex);
  return requestCount;
}
