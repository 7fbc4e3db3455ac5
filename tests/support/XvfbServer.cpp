#include "tests/support/XvfbServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace zx::testsupport {
namespace {

// Generous: on a busy machine many servers start at once.
constexpr auto kStartWait = std::chrono::seconds(60);

std::string ExitText(int status) {
  if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "was killed by signal " + std::to_string(WTERMSIG(status));
  return "stopped";
}

}  // namespace

std::string XvfbServer::FindProgram() {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && access((dir + "/Xvfb").c_str(), X_OK) == 0) return dir + "/Xvfb";
  return "";
}

XvfbServer::XvfbServer(int width, int height) : program_(FindProgram()) {
  if (program_.empty()) {
    problem_ = "Xvfb is not installed";
    return;
  }
  std::string screen = std::to_string(width);
  screen += 'x';
  screen += std::to_string(height);
  screen += "x24";
  Start(screen);
}

XvfbServer::~XvfbServer() { Stop(); }

void XvfbServer::Start(const std::string& screen) {
  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) {
    problem_ = "no pipe for Xvfb to report on";
    return;
  }
  // -noreset: by default the server resets when its last client leaves, and
  // refuses connections meanwhile; a test that opens SDL twice would lose.
  std::vector<std::string> args{"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", screen,
                                "-nolisten", "tcp", "-noreset"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid < 0) {
    close(ready[0]);
    close(ready[1]);
    problem_ = "Xvfb could not be started";
    return;
  }
  if (pid == 0) {
    // The server goes with this process even when a test crashes it.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(1);
    fcntl(ready[1], F_SETFD, 0);  // the one descriptor Xvfb keeps
    const int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) {
      dup2(devNull, STDOUT_FILENO);
      dup2(devNull, STDERR_FILENO);
    }
    execv(program_.c_str(), argv.data());
    _exit(127);
  }
  close(ready[1]);
  const std::string number = AwaitDisplayNumber(ready[0]);
  close(ready[0]);
  if (number.empty()) {
    kill(pid, SIGKILL);  // still unreaped, so the pid cannot have been reused
    int status = 0;
    waitpid(pid, &status, 0);
    if (problem_.empty()) problem_ = "Xvfb " + ExitText(status) + " before it took clients";
    return;
  }
  pid_ = pid;
  display_ = ":" + number;
}

std::string XvfbServer::AwaitDisplayNumber(int fd) {
  const auto deadline = std::chrono::steady_clock::now() + kStartWait;
  std::string text;
  while (text.find('\n') == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      problem_ = "Xvfb did not report a display within " + std::to_string(kStartWait.count()) + " s";
      return "";
    }
    pollfd wait{fd, POLLIN, 0};
    const int polled = poll(&wait, 1, static_cast<int>(left.count()));
    if (polled < 0 && errno == EINTR) continue;
    char buffer[32];
    const ssize_t got = polled > 0 ? read(fd, buffer, sizeof buffer) : 0;
    if (polled > 0 && got > 0) {
      text.append(buffer, static_cast<std::size_t>(got));
      continue;
    }
    if (polled == 0) continue;  // the deadline check above ends the wait
    return "";  // the pipe closed without a number: the server is gone (the caller says how)
  }
  text.erase(text.find('\n'));
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
    problem_ = "Xvfb reported an unreadable display \"" + text + "\"";
    return "";
  }
  return text;
}

void XvfbServer::Stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

}  // namespace zx::testsupport
