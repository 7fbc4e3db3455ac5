// Costs of the fight headless: one frame of a street with the hero and 10,
// 100, 1,000 or 2,000 enemies all fighting (and the same with the physics
// scanning every collider, for comparison), the cost per enemy and how it
// grows with the crowd, and whole levels played by a simple scripted player,
// as game seconds per wall-clock second, and the time to unload a crowd.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "bench/LevelPlayer.h"
#include "bench/RatioReporter.h"
#include "combat/EnemyAI.h"
#include "combat/EnemyManager.h"
#include "combat/EnemyWaveSystem.h"
#include "combat/HealthBarLayout.h"
#include "combat/HealthSystem.h"
#include "combat/PlayerCombat.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefs.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/WorldView.h"
#include "scenes/enemies/EnemyCatalog.h"
#include "scenes/enemies/EnemyFactory.h"
#include "scenes/heroes/FightInterface.h"
#include "scenes/heroes/HeroFactory.h"

namespace zx::bench {
namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60.0;
constexpr double kWarmUpSeconds = 2;
constexpr double kLevelLimitSeconds = 300;
// How much the cost per enemy may grow from 100 enemies to 1,000 and 2,000.
constexpr double kFlatGoal = 1.3;
// How much faster than real time a whole level 30 should run headless.
constexpr double kLevelGoal = 2000;

EngineOptions QuietOptions() {
  EngineOptions options;
  options.culture = "en-US";
  options.seed = 5;
  return options;
}

// A street wide enough for a crowd, an invulnerable hero in its middle and
// `count` enemies around it, every one of them engaged and fighting.
void BuildCrowd(Engine& engine, int count) {
  World& world = engine.world();
  World::Batch batch(world);
  GameObject& floor = world.CreateObject("Floor");
  floor.layer = Layers::NameToLayer("Environment");
  floor.transform().SetPosition({0, -0.5f, 0});
  floor.AddComponent<BoxCollider>().size = {400, 1, 40};
  GameObject& hero = BuildHero(world, 1, {0, 0, 0});
  hero.GetComponent<HealthSystem>()->invulnerable = true;
  world.CreateObject("Main Camera").AddComponent<WorldView>().target = &hero;
  BuildFightInterface(world, &hero);
  const EnemyType& thug = EnemyCatalog::Get("Thug");
  for (int i = 0; i < count; ++i) {
    // Rows on both sides of the hero, within sight.
    const float side = i % 2 == 0 ? 1.0f : -1.0f;
    const float x = side * (1.5f + static_cast<float>((i / 2) % 40) * 0.2f);
    const float z = -3 + static_cast<float>((i / 80) % 13) * 0.5f;
    BuildEnemy(world, thug, "Enemy" + std::to_string(i), {x, 0, z});
  }
}

void PrepareCrowd(Engine& engine, int count, bool scan = false) {
  BuildCrowd(engine, count);
  if (PhysicsSystem* physics = PhysicsSystem::Find()) physics->bruteForce = scan;
  engine.Frame();
  // Every enemy engages: the most work an enemy does in a frame.
  EnemyManager::ForceEnemyTactic(ENEMYTACTIC::ENGAGE);
  engine.Advance(kWarmUpSeconds);
}

void BM_FightFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Engine engine(QuietOptions());
  PrepareCrowd(engine, count);
  for (auto _ : state) engine.Frame();
  state.counters["enemies"] = count;
}
BENCHMARK(BM_FightFrame)->Arg(10)->Arg(100)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The health bars' layout pass alone, over the same crowds (a part of every
// frame above): its cost stays flat past the bars it lays out.
void BM_HealthBarLayout(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Engine engine(QuietOptions());
  PrepareCrowd(engine, count);
  HealthBarLayout& layout = HealthBarLayout::In(engine.world());
  for (auto _ : state) layout.LayOut();
  state.counters["enemies"] = count;
}
BENCHMARK(BM_HealthBarLayout)->Arg(10)->Arg(32)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The same with every physics query scanning all colliders.
void BM_FightFrameScan(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Engine engine(QuietOptions());
  PrepareCrowd(engine, count, true);
  for (auto _ : state) engine.Frame();
  state.counters["enemies"] = count;
}
BENCHMARK(BM_FightFrameScan)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The hero's frame alone, for the share the enemies add.
void BM_FightFrameHeroOnly(benchmark::State& state) {
  Engine engine(QuietOptions());
  PrepareCrowd(engine, 0);
  for (auto _ : state) engine.Frame();
}
BENCHMARK(BM_FightFrameHeroOnly)->Unit(benchmark::kMicrosecond);

// ---- A whole level -------------------------------------------------------------

struct LevelRun {
  double gameSeconds = 0;
  double wallSeconds = 0;
  bool completed = false;
};

LevelRun PlayLevel(int level, bool scan = false) {
  Engine engine(QuietOptions());
  Prefs::SetInt("Level", level);
  Prefs::SetInt("CurrentPlayerNo", 1);
  Prefs::SetInt("HelpShowed", 1);  // a returning player: no help page stops the clock
  engine.LoadScene("InGame");
  engine.Frame();
  if (PhysicsSystem* physics = PhysicsSystem::Find()) physics->bruteForce = scan;
  LevelPlayer player;
  LevelRun run;
  const auto start = std::chrono::steady_clock::now();
  int frame = 0;
  for (; run.gameSeconds < kLevelLimitSeconds; ++frame) {
    const EnemyWaveSystem* waves = EnemyWaveSystem::instance.get();
    if (waves && waves->levelComplete) break;
    if (frame % 6 == 0) player.Step(engine.world());
    engine.Frame();
    run.gameSeconds += Engine::kHeadlessFrame;
  }
  run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const EnemyWaveSystem* waves = EnemyWaveSystem::instance.get();
  run.completed = waves && waves->levelComplete;
  return run;
}

double RealTimeRatio(const LevelRun& run) { return run.wallSeconds > 0 ? run.gameSeconds / run.wallSeconds : 0.0; }

void PrintLevelRun(const char* label, int level, const LevelRun& run) {
  std::printf("  level %2d%s: %s after %.1f game s in %.3f wall s: %.0fx real time\n", level, label,
              run.completed ? "cleared" : "not cleared", run.gameSeconds, run.wallSeconds, RealTimeRatio(run));
}

void PrintLevelRuns() {
  std::printf("\nWhole levels headless, played by the scripted player:\n");
  for (int level : {1, 5, 10}) PrintLevelRun("", level, PlayLevel(level));
  // The best of three, as the machine may be busy with other work.
  LevelRun last;
  double best = 0;
  for (int i = 0; i < 3; ++i) {
    const LevelRun run = PlayLevel(30);
    if (RealTimeRatio(run) > best) best = RealTimeRatio(run), last = run;
  }
  PrintLevelRun("", 30, last);
  PrintLevelRun(" (physics scanning every collider)", 30, PlayLevel(30, true));
  std::printf("Level 30 headless: %.0fx real time (goal: at least %.0fx)\n", best, kLevelGoal);
}

// ---- Unloading a crowd -----------------------------------------------------------

// Wall seconds to unload a street of `count` fighting enemies.
double UnloadSeconds(int count) {
  Engine engine(QuietOptions());
  PrepareCrowd(engine, count);
  const auto start = std::chrono::steady_clock::now();
  engine.world().UnloadScene();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void PrintUnloads() {
  std::printf("\nUnloading a fighting crowd (the best of three):\n");
  double perEnemyAt500 = 0;
  for (int count : {500, 2000}) {
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < 3; ++i) best = std::min(best, UnloadSeconds(count));
    const double perEnemy = best * 1e6 / count;
    std::printf("  %4d enemies: %.2f ms, %.2f us per enemy", count, best * 1e3, perEnemy);
    if (perEnemyAt500 > 0) std::printf(" (%.2f times the cost per enemy at 500)", perEnemy / perEnemyAt500);
    std::printf("\n");
    perEnemyAt500 = perEnemy;
  }
}

class FightReporter : public RatioReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // One figure per benchmark: the run itself, or the median of repetitions (reported last).
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") frames_[run.run_name.str()] = run;
    RatioReporter::ReportRuns(runs);
  }
  void PrintFrameShares() const {
    std::printf("\nShare of a 16.67 ms frame:\n");
    for (const auto& [name, run] : frames_) {
      const double us = run.GetAdjustedRealTime();  // the benchmarks report microseconds
      const auto enemies = run.counters.find("enemies");
      const double n = enemies != run.counters.end() ? enemies->second.value : 0;
      std::printf("  %-28s %9.1f us  %7.3f%% of a frame", name.c_str(), us,
                  100.0 * us / 1000.0 / kFrameBudgetMs);
      if (n > 0) std::printf("  %6.2f us per enemy", us / n);
      std::printf("\n");
    }
  }

  // Cost per enemy with `more` enemies over that with 100, in CPU time: the
  // benchmark is single-threaded, so on a quiet machine it equals the wall
  // time, and on a busy one it leaves out the time the process waited.
  void PrintGrowth(const std::string& family, int more) const {
    const auto base = PerEnemy(family + "/100"), grown = PerEnemy(family + "/" + std::to_string(more));
    if (base <= 0 || grown <= 0) return;
    std::printf("  %s: %.2f us per enemy at %d, %.2f us at 100: %.2f (goal: at most %.1f)\n", family.c_str(),
                grown, more, base, grown / base, kFlatGoal);
  }
  void PrintGrowths() const {
    std::printf("\nGrowth of the cost per enemy (CPU time):\n");
    for (const char* family : {"BM_FightFrame", "BM_FightFrameScan"})
      for (int more : {1000, 2000}) PrintGrowth(family, more);
  }

private:
  double PerEnemy(const std::string& name) const {
    const auto it = frames_.find(name);
    if (it == frames_.end()) return 0;
    const auto enemies = it->second.counters.find("enemies");
    return enemies != it->second.counters.end() && enemies->second.value > 0
               ? it->second.GetAdjustedCPUTime() / enemies->second.value
               : 0;
  }
  std::map<std::string, Run> frames_;
};

}  // namespace
}  // namespace zx::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  zx::bench::FightReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintFrameShares();
  reporter.PrintGrowths();
  zx::bench::PrintLevelRuns();
  zx::bench::PrintUnloads();
  benchmark::Shutdown();
  return 0;
}
