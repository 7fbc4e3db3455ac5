// A game killed outright keeps what it wrote in frames that finished: the
// store commits at the end of every frame that wrote.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace zx::apptest {
namespace {

// Runs `zentharox drive` with a pipe for its input, so the test decides when it dies.
class LiveDriver {
public:
  explicit LiveDriver(const std::string& prefs) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      close(in[1]);
      close(out[0]);
      execl(ZX_EXECUTABLE, ZX_EXECUTABLE, "drive", "--prefs", prefs.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    toChild_ = in[1];
    fromChild_ = out[0];
  }
  ~LiveDriver() {
    if (toChild_ >= 0) close(toChild_);
    if (fromChild_ >= 0) close(fromChild_);
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  // Sends one command and waits for its reply line.
  std::string Send(const std::string& command) {
    const std::string line = command + "\n";
    if (write(toChild_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return "<write failed>";
    std::string reply;
    char c;
    while (read(fromChild_, &c, 1) == 1 && c != '\n') reply += c;
    return reply;
  }

  int KillAndReap() {
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }

private:
  pid_t pid_ = -1;
  int toChild_ = -1, fromChild_ = -1;
};

TEST(KilledProcess, KeepsTheWritesOfFinishedFramesButNotOfTheFrameInProgress) {
  testsupport::TempDir dir;
  const std::string prefs = dir.File("prefs.db");
  {
    LiveDriver game(prefs);
    ASSERT_EQ(game.Send("setpref int Coins 750"), "null");
    ASSERT_EQ(game.Send("frames 1"), "null");  // the frame ends with a commit
    ASSERT_EQ(game.Send("setpref int Level 9"), "null");  // written, but no frame has ended since
    const int status = game.KillAndReap();
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  }
  const auto next = testsupport::ChildProcess::Run(ZX_EXECUTABLE, {"drive", "--prefs", prefs}, "pref Coins\npref Level\n");
  EXPECT_EQ(next.status, 0) << next.err;
  EXPECT_EQ(next.out, "750\nnull\n");
}

TEST(KilledProcess, KeepsWhatWasWrittenBeforeFocusWasLost) {
  testsupport::TempDir dir;
  const std::string prefs = dir.File("prefs.db");
  {
    LiveDriver game(prefs);
    ASSERT_EQ(game.Send("setpref string Sound Off"), "null");
    ASSERT_EQ(game.Send("focus lost"), "null");  // the player switched apps; no frame has ended since
    const int status = game.KillAndReap();
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  }
  const auto next = testsupport::ChildProcess::Run(ZX_EXECUTABLE, {"drive", "--prefs", prefs}, "pref Sound\n");
  EXPECT_EQ(next.status, 0) << next.err;
  EXPECT_EQ(next.out, "\"Off\"\n");
}

}  // namespace
}  // namespace zx::apptest
