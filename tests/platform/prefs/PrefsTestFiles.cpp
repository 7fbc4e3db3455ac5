/*
 * Helpers that let the preference store tests look at the traces a store leaves: raw file bytes,
 * log lines, and what happens in a process of its own. RunInChild carries the body's text back
 * through a pipe, because a forked child's memory is lost to the parent when it ends.
 */
#include "tests/platform/prefs/PrefsTestFiles.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/core/Log.h"

namespace zx::prefstest {

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

int LogLinesContaining(const std::string& text) {
  int count = 0;
  for (const Log::Entry& entry : Log::Entries())
    if (entry.text.find(text) != std::string::npos) ++count;
  return count;
}

std::string RunInChild(const std::function<std::string()>& body) {
  int fds[2];
  if (::pipe(fds) != 0) return "pipe failed";
  std::fflush(nullptr);  // Nothing buffered may be written twice.
  const pid_t pid = ::fork();
  if (pid < 0) return "fork failed";
  if (pid == 0) {
    ::close(fds[0]);
    const std::string failure = body();
    if (::write(fds[1], failure.data(), failure.size()) < 0) ::_exit(2);
    ::_exit(failure.empty() ? 0 : 1);
  }
  ::close(fds[1]);
  // Reading until end of file comes before waitpid, so a child with a report larger than the pipe
  // can hold is not left blocked on write while the parent waits for it.
  std::string report;
  char buffer[512];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<std::size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status)) return "child did not exit normally";
  // Covers a child that could not write its report and ended with status 2.
  if (WEXITSTATUS(status) != 0 && report.empty()) return "child failed without a report";
  return report;
}

}  // namespace zx::prefstest
