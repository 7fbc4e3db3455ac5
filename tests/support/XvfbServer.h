#pragma once
#include <sys/types.h>

#include <string>

namespace zx::testsupport {

// A virtual X server of its own for a window test, stopped when this goes
// away. Xvfb picks a free display number itself (-displayfd) and reports it
// once it accepts clients, so tests running at once never race for a number
// and never talk to a server that is still starting.
class XvfbServer {
public:
  XvfbServer(int width, int height);
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  // False only where Xvfb is not on PATH: the one reason a window test may skip.
  bool installed() const { return !program_.empty(); }
  bool running() const { return pid_ > 0; }
  // ":NN", for DISPLAY.
  const std::string& display() const { return display_; }
  // Why it is not running (Xvfb missing, it exited, or it did not report in time).
  const std::string& problem() const { return problem_; }

private:
  // Xvfb's path from PATH, or empty.
  static std::string FindProgram();
  void Start(const std::string& screen);
  // Reads the display number Xvfb writes to `fd` when it is ready; empty on failure (problem_ set).
  std::string AwaitDisplayNumber(int fd);
  void Stop();

  std::string program_;
  pid_t pid_ = -1;
  std::string display_;
  std::string problem_;
};

}  // namespace zx::testsupport
