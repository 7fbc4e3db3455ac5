/*
 * Runs an httplib server on a background thread, with routes that give fixed good, failing, slow,
 * redirecting or large answers. The constructor registers the routes, binds a port, starts the
 * thread and returns once the server loop runs, so a URL can be requested at once. Serve and the
 * file route share a map under a mutex, because handlers run on the server's threads, not the
 * test's.
 */
#include "tests/support/FaultyHttpServer.h"

#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>

namespace zx::testsupport {

struct FaultyHttpServer::Files {
  std::mutex mutex;
  std::map<std::string, std::string> bytes;
};

namespace {
constexpr std::size_t kBigBody = 1024 * 1024;
}

FaultyHttpServer::FaultyHttpServer() : server_(std::make_unique<httplib::Server>()), files_(std::make_unique<Files>()) {
  auto& s = *server_;
  // One request per connection, so stopping never waits for an idle keep-alive.
  s.set_keep_alive_max_count(1);
  s.Get("/text", [](const httplib::Request&, httplib::Response& r) { r.set_content("hello", "text/plain"); });
  s.Post("/form", [](const httplib::Request& q, httplib::Response& r) { r.set_content(q.body, "text/plain"); });
  s.Get("/error", [](const httplib::Request&, httplib::Response& r) {
    r.status = 500;
    r.set_content("broken", "text/plain");
  });
  s.Post("/error", [](const httplib::Request&, httplib::Response& r) { r.status = 500; });
  s.Get("/slow", [this](const httplib::Request&, httplib::Response& r) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Sleeps in 10 ms slices so that Stop can end the wait early; otherwise its join could block
    // for up to five seconds.
    while (!stopping_ && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    r.set_content("late", "text/plain");
  });
  s.Get("/loop", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/loop"); });
  s.Get("/hop", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/text"); });
  s.Get("/big", [](const httplib::Request&, httplib::Response& r) {
    r.set_content(std::string(kBigBody, 'x'), "text/plain");
  });
  s.Get("/big-stream", [](const httplib::Request&, httplib::Response& r) {
    r.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
      // The offset counts the bytes sent so far: 64 chunks of 16 KiB make 1 MiB, and the next call
      // ends the body.
      if (offset >= kBigBody) {
        sink.done();
        return true;
      }
      const std::string chunk(16 * 1024, 'y');
      return sink.write(chunk.data(), chunk.size());
    });
  });
  s.Get(R"(/file/([^/]+))", [this](const httplib::Request& q, httplib::Response& r) {
    // Held until the bytes are in the response, since Serve may replace them meanwhile.
    std::lock_guard lock(files_->mutex);
    const auto it = files_->bytes.find(q.matches[1]);
    if (it == files_->bytes.end()) {
      r.status = 404;
      return;
    }
    r.set_content(it->second, "application/octet-stream");
  });
  // Bound here and not in the thread, so that port_ is set before the constructor returns.
  port_ = s.bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // A stop is only heard once the loop runs.
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FaultyHttpServer::~FaultyHttpServer() { Stop(); }

// The flag goes first so that a waiting /slow handler finishes. The joinable check lets the
// destructor call this again after an explicit Stop.
void FaultyHttpServer::Stop() {
  stopping_ = true;
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string FaultyHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void FaultyHttpServer::Serve(const std::string& name, std::string bytes) {
  std::lock_guard lock(files_->mutex);
  files_->bytes[name] = std::move(bytes);
}

}  // namespace zx::testsupport
