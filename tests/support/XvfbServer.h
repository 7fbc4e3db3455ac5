#pragma once
#include <sys/types.h>

#include <string>

namespace zx::testsupport {

// A virtual X server of its own for window tests: started on a display
// number nobody uses, stopped when this goes away.
class XvfbServer {
public:
  XvfbServer(int width, int height);
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  bool running() const { return pid_ > 0; }
  // ":NN", for DISPLAY.
  const std::string& display() const { return display_; }
  // Why it is not running (Xvfb missing, or it did not come up).
  const std::string& problem() const { return problem_; }

private:
  // Xvfb's path from PATH, or empty.
  static std::string FindProgram();
  static bool AcceptsClients(const std::string& socketPath);
  bool Start(int number, const std::string& screen);
  void Stop();

  std::string program_;
  pid_t pid_ = -1;
  std::string display_;
  std::string problem_;
};

}  // namespace zx::testsupport
