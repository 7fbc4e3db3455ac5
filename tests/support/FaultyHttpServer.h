#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace zx::testsupport {

// A web server on 127.0.0.1 (a free port) that misbehaves on request:
//   /text        200 "hello"           /form   echoes a POST body
//   /error       500                   /slow   answers after 5 s (cut short by Stop)
//   /loop        redirects to itself   /hop    redirects to /text
//   /big         a body of 1 MiB with its length
//   /big-stream  a body of 1 MiB sent in chunks, no length
//   /file/NAME   the bytes set with Serve(NAME, bytes)
class FaultyHttpServer {
public:
  FaultyHttpServer();
  ~FaultyHttpServer();
  std::string Url(const std::string& path) const;
  int port() const { return port_; }
  void Serve(const std::string& name, std::string bytes);
  void Stop();

private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  int port_ = 0;
  struct Files;
  std::unique_ptr<Files> files_;
};

}  // namespace zx::testsupport
