/*
 * Runs a program through fork and exec and returns its exit status and both outputs. Input and
 * outputs are files in a temporary folder: the input is written before the fork, the child puts
 * the files in place of its standard streams, and the parent reads the outputs after the child has
 * ended. Everything that allocates memory is prepared before the fork.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/support/TempDir.h"

extern char** environ;  // the process environment (POSIX)

namespace zx::testsupport {
namespace {
// A file that cannot be opened gives an empty string, just as an empty file does.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// In the child, between fork and exec: only async-signal-safe calls, then exec or _exit.
[[noreturn]] void BecomeProgram(const std::string& program, char* const* argv, char* const* envp, const std::string& in,
                                const std::string& out, const std::string& err) {
  const int inFd = open(in.c_str(), O_RDONLY);
  const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (inFd < 0 || outFd < 0 || errFd < 0) _exit(126);
  dup2(inFd, STDIN_FILENO);
  dup2(outFd, STDOUT_FILENO);
  dup2(errFd, STDERR_FILENO);
  execve(program.c_str(), argv, envp);
  // Reached only if execve failed, since on success it does not return. No PATH search is made, so
  // the program must be given as a path.
  _exit(127);
}

// This process's environment without the variables named in `unset`.
std::vector<std::string> EnvironmentWithout(const std::vector<std::string>& unset) {
  std::vector<std::string> kept;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    // The whole name is compared: unsetting HOME keeps HOMEPAGE.
    const std::string name = text.substr(0, text.find('='));
    if (std::find(unset.begin(), unset.end(), name) == unset.end()) kept.push_back(text);
  }
  return kept;
}

// The pointers refer to the strings in `words`, which must outlive them unchanged. The null at the
// end is what execve needs to find the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (std::string& w : words) pointers.push_back(w.data());
  pointers.push_back(nullptr);
  return pointers;
}
}  // namespace

ChildProcess::Result ChildProcess::Run(const std::string& program, const std::vector<std::string>& args,
                                       const std::string& input, const std::vector<std::string>& unset) {
  TempDir dir;
  const std::string inPath = dir.File("stdin"), outPath = dir.File("stdout"), errPath = dir.File("stderr");
  std::ofstream(inPath, std::ios::binary) << input;

  // By convention the program's own name is the first argument.
  std::vector<std::string> words{program};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv = Pointers(words);
  std::vector<std::string> environment = EnvironmentWithout(unset);
  std::vector<char*> envp = Pointers(environment);

  Result result;
  const pid_t pid = fork();
  // No child was started, so the status stays at -1 and the outputs stay empty.
  if (pid < 0) return result;
  if (pid == 0) BecomeProgram(program, argv.data(), envp.data(), inPath, outPath, errPath);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    // A signal to this process can interrupt the wait; only then is it repeated.
    if (errno != EINTR) return result;
  }
  // An exit with 3 gives 3; an end by signal 9 gives 137.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.out = ReadAll(outPath);
  result.err = ReadAll(errPath);
  return result;
}

}  // namespace zx::testsupport
