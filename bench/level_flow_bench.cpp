// A whole level headless through the driver, with the game manager and its
// pages in place: a returning player starts the level, a scripted player
// fights it through driver commands only, and the level-complete page, the
// bonus page and the loading page lead back to the menu. Printed as game
// seconds per wall-clock second; the goal is at least 1,000x real time.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/driver/Driver.h"

namespace zx::bench {
namespace {

constexpr double kStep = 0.1;  // game seconds between the player's decisions
constexpr double kLimit = 300;
constexpr double kGoal = 1000;
constexpr int kRepeats = 7;

nlohmann::json Parse(const std::string& reply) {
  nlohmann::json j = nlohmann::json::parse(reply, nullptr, false);
  return j.is_discarded() ? nlohmann::json() : j;
}

// Walks to the nearest enemy, turns to it and punches; walks on when nobody is about.
class DriverPlayer {
public:
  explicit DriverPlayer(Driver& driver) : driver_(driver) {}

  void Step() {
    const nlohmann::json names = Parse(Run("call EnemyManager ActiveEnemyNames"));
    const Vec3 hero = Position("#Player");
    float best = std::numeric_limits<float>::infinity();
    Vec3 target{};
    if (names.is_array())
      for (const auto& name : names) {
        const Vec3 at = Position(name.get<std::string>());
        const float d = std::fabs(at.x - hero.x) + std::fabs(at.z - hero.z);
        if (d < best) best = d, target = at;
      }
    if (!std::isfinite(best)) {
      Walk("right", true, false, false);
    } else {
      const float dx = target.x - hero.x, dz = target.z - hero.z;
      const char* towards = dx > 0 ? "left" : "right";
      if (std::fabs(dx) > 1.0f || std::fabs(dz) > 0.5f) {
        Walk(towards, std::fabs(dx) > 0.7f, dz < -0.25f, dz > 0.25f);
      } else {
        Walk(towards, false, false, false);
        const nlohmann::json facing = Parse(Run("get #Player:PlayerCombat currentDirection"));
        if ((dx > 0) != (facing == "Left")) Run(std::string("key press ") + towards);
        Run("key press z");
      }
    }
    Run("advance " + std::to_string(kStep));
  }

  std::string Run(const std::string& line) { return driver_.Execute(line); }

private:
  Vec3 Position(const std::string& address) {
    const nlohmann::json p = Parse(Run("get " + address + ":Transform position"));
    if (!p.is_array() || p.size() != 3) return {std::numeric_limits<float>::infinity(), 0, 0};
    return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
  }
  void Hold(const std::string& key, bool& state, bool held) {
    if (state == held) return;
    state = held;
    Run(std::string("key ") + (held ? "down " : "up ") + key);
  }
  void Walk(const std::string& towards, bool walking, bool up, bool down) {
    Hold(towards, towards == "left" ? left_ : right_, walking);
    Hold(towards == "left" ? "right" : "left", towards == "left" ? right_ : left_, false);
    Hold("up", up_, up);
    Hold("down", down_, down);
  }

  Driver& driver_;
  bool left_ = false, right_ = false, up_ = false, down_ = false;
};

struct LevelRun {
  double gameSeconds = 0;
  double wallSeconds = 0;
  bool backAtMenu = false;
  std::string score;
};

LevelRun PlayLevelToTheMenu(int level) {
  Driver driver([] {
    EngineOptions options;
    options.culture = "en-US";
    options.seed = 5;
    return std::make_unique<Engine>(std::move(options));
  });
  DriverPlayer player(driver);
  LevelRun run;
  const auto start = std::chrono::steady_clock::now();
  const double t0 = Parse(player.Run("time")).get<double>();
  player.Run("launch");
  player.Run("advance 4.5");
  player.Run("setpref int HelpShowed 1");
  player.Run("setpref int CurrentPlayerNo 1");
  player.Run("setpref int Level " + std::to_string(level));
  player.Run("load InGame");
  for (double played = 0; played < kLimit && Parse(player.Run("get GameManager currentPage")) == ""; played += kStep)
    player.Step();
  run.score = player.Run("get GameManager score");
  player.Run("advance 3.1");
  player.Run("press NextButton");
  player.Run("advance 1.1");
  player.Run("press ClaimButton");
  player.Run("press RateNoButton");  // when the level asks for a rating
  player.Run("advance 4.2");
  run.backAtMenu = Parse(player.Run("scene")) == "Menu";
  run.gameSeconds = Parse(player.Run("time")).get<double>() - t0;
  run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return run;
}

// The machine is shared: each level is played kRepeats times (the same run,
// the seed is fixed) and the median and the best wall time are reported.
void PrintLevelRuns() {
  std::printf("\nWhole levels through the driver, with the game manager, from launch back to the menu"
              " (median and best of %d runs):\n", kRepeats);
  for (int level : {1, 5, 10}) {
    std::vector<double> walls;
    LevelRun run;
    for (int i = 0; i < kRepeats; ++i) {
      run = PlayLevelToTheMenu(level);
      walls.push_back(run.wallSeconds);
    }
    std::sort(walls.begin(), walls.end());
    const double median = walls[walls.size() / 2], best = walls.front();
    const double ratio = median > 0 ? run.gameSeconds / median : 0.0;
    std::printf("  level %2d: %s, score %s, %.1f game s in %.3f wall s (best %.3f): %.0fx real time, best %.0fx"
                " (goal %.0fx: %s)\n",
                level, run.backAtMenu ? "back at the menu" : "NOT back at the menu", run.score.c_str(),
                run.gameSeconds, median, best, ratio, best > 0 ? run.gameSeconds / best : 0.0, kGoal,
                ratio >= kGoal ? "met" : "MISSED");
  }
}

// One driver command against a level scene, for the cost the driver adds.
void BM_DriverCommandInLevel(benchmark::State& state) {
  Driver driver([] { return std::make_unique<Engine>(); });
  driver.Execute("setpref int HelpShowed 1");
  driver.Execute("load InGame");
  driver.Execute("advance 0.5");
  for (auto _ : state) benchmark::DoNotOptimize(driver.Execute("get GameManager currentPage"));
}
BENCHMARK(BM_DriverCommandInLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zx::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  zx::bench::PrintLevelRuns();
  benchmark::Shutdown();
  return 0;
}
