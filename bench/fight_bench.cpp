// Costs of the fight headless: one frame of a street with the hero and 10,
// 100 or 1,000 enemies all fighting, and a whole level played by a simple
// scripted player, as game seconds per wall-clock second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "combat/EnemyAI.h"
#include "combat/EnemyManager.h"
#include "combat/EnemyWaveSystem.h"
#include "combat/HealthSystem.h"
#include "combat/PlayerCombat.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefs.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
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

void PrepareCrowd(Engine& engine, int count) {
  BuildCrowd(engine, count);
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
BENCHMARK(BM_FightFrame)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The hero's frame alone, for the share the enemies add.
void BM_FightFrameHeroOnly(benchmark::State& state) {
  Engine engine(QuietOptions());
  PrepareCrowd(engine, 0);
  for (auto _ : state) engine.Frame();
}
BENCHMARK(BM_FightFrameHeroOnly)->Unit(benchmark::kMicrosecond);

// ---- A whole level -------------------------------------------------------------

// The scripted player of the tests, reading the world directly: walk to the
// nearest enemy, face it and punch; walk on when nobody is about.
class LevelPlayer {
public:
  void Step(World& world) {
    GameObject* hero = world.FindWithTag("Player");
    if (!hero) return;
    const Vec3 h = hero->transform().position();
    const EnemyActions* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const Ref<EnemyActions>& ref : EnemyManager::enemyList) {
      const EnemyActions* e = ref.get();
      if (!e || e->isDead || !e->gameObject().activeInHierarchy()) continue;
      const Vec3 p = e->transform().position();
      const float d = std::fabs(p.x - h.x) + std::fabs(p.z - h.z);
      if (d < best) best = d, nearest = e;
    }
    if (!nearest) return Walk(true, "right", false, false);
    const Vec3 p = nearest->transform().position();
    const float dx = p.x - h.x, dz = p.z - h.z;
    const char* towards = dx > 0 ? "left" : "right";
    if (std::fabs(dx) > 1.0f || std::fabs(dz) > 0.5f) return Walk(std::fabs(dx) > 0.7f, towards, dz < -0.25f, dz > 0.25f);
    Walk(false, towards, false, false);
    const DIRECTION facing = hero->GetComponent<PlayerCombat>()->currentDirection;
    if ((dx > 0) != (facing == DIRECTION::Left)) Input::QueueKeyPress(towards);
    Input::QueueKeyPress("z");
  }

private:
  void Hold(const std::string& key, bool held) {
    bool& state = key == "left" ? left_ : key == "right" ? right_ : key == "up" ? up_ : down_;
    if (state == held) return;
    state = held;
    held ? Input::QueueKeyDown(key) : Input::QueueKeyUp(key);
  }
  void Walk(bool walking, const std::string& towards, bool up, bool down) {
    Hold(towards, walking);
    Hold(towards == "left" ? "right" : "left", false);
    Hold("up", up);
    Hold("down", down);
  }
  bool left_ = false, right_ = false, up_ = false, down_ = false;
};

struct LevelRun {
  double gameSeconds = 0;
  double wallSeconds = 0;
  bool completed = false;
};

LevelRun PlayLevel(int level) {
  Engine engine(QuietOptions());
  Prefs::SetInt("Level", level);
  Prefs::SetInt("CurrentPlayerNo", 1);
  Prefs::SetInt("HelpShowed", 1);  // a returning player: no help page stops the clock
  engine.LoadScene("InGame");
  engine.Frame();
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

void PrintLevelRuns() {
  std::printf("\nWhole levels headless, played by the scripted player:\n");
  for (int level : {1, 5, 10}) {
    const LevelRun run = PlayLevel(level);
    std::printf("  level %2d: %s after %.1f game s in %.3f wall s: %.0fx real time\n", level,
                run.completed ? "cleared" : "not cleared", run.gameSeconds, run.wallSeconds,
                run.wallSeconds > 0 ? run.gameSeconds / run.wallSeconds : 0.0);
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

private:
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
  zx::bench::PrintLevelRuns();
  benchmark::Shutdown();
  return 0;
}
