// Memory over a long run: an hour of game time headless, level after level
// played by the scripted player (each until cleared or for at most 5
// minutes), with the resident memory printed after the first minute and
// every ten minutes. Records and the log keep bounded tails, so the memory
// should stay flat once the first levels have been loaded.
//   soak_bench [--minutes N] [--level L]   (60 minutes from level 1 by default;
//   benchmark flags are ignored)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>

#include <unistd.h>

#include "bench/LevelPlayer.h"
#include "combat/EnemyWaveSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Records.h"

namespace zx::bench {
namespace {

constexpr double kLevelLimitSeconds = 300;
constexpr int kLevels = 30;

double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

class Soak {
public:
  Soak(int minutes, int firstLevel) : total_(minutes * 60.0), firstLevel_(firstLevel) {}

  void Run() {
    EngineOptions options;
    options.culture = "en-US";
    options.seed = 5;
    Engine engine(std::move(options));
    Prefs::SetInt("CurrentPlayerNo", 1);
    const auto start = std::chrono::steady_clock::now();
    for (int level = firstLevel_; gameSeconds_ < total_; level = level % kLevels + 1) PlayLevel(engine, level);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%.0f game minutes (%d levels started) in %.1f wall s; %zu log lines, %zu sounds recorded\n",
                gameSeconds_ / 60, levelsStarted_, wall, Log::Total(), Records::Total("sound"));
    if (firstMiB_ > 0)
      std::printf("Resident memory: %.1f MiB after the first minute, %.1f MiB at the end: %.2fx\n", firstMiB_,
                  ResidentMiB(), ResidentMiB() / firstMiB_);
  }

private:
  void PlayLevel(Engine& engine, int level) {
    Prefs::SetInt("Level", level);
    engine.LoadScene("InGame");
    engine.Frame();
    ++levelsStarted_;
    LevelPlayer player;
    for (int frame = 0; frame * Engine::kHeadlessFrame < kLevelLimitSeconds && gameSeconds_ < total_; ++frame) {
      const EnemyWaveSystem* waves = EnemyWaveSystem::instance.get();
      if (waves && waves->levelComplete) break;
      if (frame % 6 == 0) player.Step(engine.world());
      engine.Frame();
      Tick();
    }
  }

  void Tick() {
    gameSeconds_ += Engine::kHeadlessFrame;
    if (firstMiB_ == 0 && gameSeconds_ >= 60) {
      firstMiB_ = ResidentMiB();
      std::printf("  after  1 game minute:  %7.1f MiB resident\n", firstMiB_);
    }
    const int minute = static_cast<int>(gameSeconds_ / 60);
    if (minute > 0 && minute % 10 == 0 && minute != lastPrinted_) {
      lastPrinted_ = minute;
      std::printf("  after %2d game minutes: %7.1f MiB resident\n", minute, ResidentMiB());
    }
  }

  double total_;
  int firstLevel_;
  double gameSeconds_ = 0;
  double firstMiB_ = 0;
  int lastPrinted_ = 0;
  int levelsStarted_ = 0;
};

}  // namespace
}  // namespace zx::bench

int main(int argc, char** argv) {
  int minutes = 60, level = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--minutes") == 0 && i + 1 < argc) {
      minutes = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--level") == 0 && i + 1 < argc) {
      level = std::atoi(argv[++i]);
    } else if (std::strncmp(argv[i], "--benchmark_", 12) != 0) {
      std::fprintf(stderr, "usage: soak_bench [--minutes N] [--level L]\n");
      return 2;
    }
  }
  if (minutes <= 0 || level < 1 || level > 30) {
    std::fprintf(stderr, "soak_bench: --minutes must be positive and --level from 1 to 30\n");
    return 2;
  }
  zx::bench::Soak(minutes, level).Run();
  return 0;
}
