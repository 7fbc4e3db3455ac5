#include "tests/support/XvfbServer.h"

#include <sys/socket.h>
#include <sys/un.h>

#include <cstdio>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace zx::testsupport {
namespace {

constexpr int kNumbersToTry = 20;
constexpr auto kStartWait = std::chrono::seconds(15);

bool DisplayTaken(int number) {
  std::error_code ec;
  return std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number), ec) ||
         std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock", ec);
}

// The X server holding the display's lock, from the pid the lock file holds.
pid_t LockHolder(int number) {
  std::ifstream lock("/tmp/.X" + std::to_string(number) + "-lock");
  long pid = -1;
  lock >> pid;
  return lock ? static_cast<pid_t>(pid) : -1;
}

}  // namespace

std::string XvfbServer::FindProgram() {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && access((dir + "/Xvfb").c_str(), X_OK) == 0) return dir + "/Xvfb";
  return "";
}

// The socket file appears when the server binds it, a moment before it
// listens: only a connection that goes through means clients can start.
bool XvfbServer::AcceptsClients(const std::string& socketPath) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
  const bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return connected;
}

XvfbServer::XvfbServer(int width, int height) : program_(FindProgram()) {
  if (program_.empty()) {
    problem_ = "Xvfb is not installed";
    return;
  }
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  const int first = 99 + static_cast<int>(getpid() % 50);
  for (int number = first; number < first + kNumbersToTry; ++number) {
    if (DisplayTaken(number)) continue;
    if (Start(number, screen)) return;
  }
  if (problem_.empty()) problem_ = "no free display number for Xvfb";
}

XvfbServer::~XvfbServer() { Stop(); }

bool XvfbServer::Start(int number, const std::string& screen) {
  const std::string display = ":" + std::to_string(number);
  // -noreset: by default the server resets when its last client leaves, and
  // refuses connections meanwhile; a test that opens SDL twice would lose.
  std::vector<std::string> args{"Xvfb", display, "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid < 0) {
    problem_ = "Xvfb could not be started";
    return false;
  }
  if (pid == 0) {
    // The server goes with this process even when a test crashes it.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(1);
    const int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) {
      dup2(devNull, STDOUT_FILENO);
      dup2(devNull, STDERR_FILENO);
    }
    execv(program_.c_str(), argv.data());
    _exit(127);
  }

  const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
  const auto deadline = std::chrono::steady_clock::now() + kStartWait;
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      problem_ = "Xvfb " + display + " exited at start";
      return false;  // lost a race for the number: the caller tries the next
    }
    std::error_code ec;
    // The socket alone could be another test's server that won the number.
    if (std::filesystem::exists(socket, ec) && LockHolder(number) == pid && AcceptsClients(socket)) {
      pid_ = pid;
      display_ = display;
      problem_.clear();
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  problem_ = "Xvfb " + display + " did not come up";
  return false;
}

void XvfbServer::Stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

}  // namespace zx::testsupport
