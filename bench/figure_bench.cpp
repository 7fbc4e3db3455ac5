// What drawing the fight costs: one frame of the level layer with the hero
// and a wave of 10 enemies, in mid-fight poses with sparks in the air,
// painted by SDL's software renderer into an off-screen 1280 x 720 picture.
// It prints the frame time against the goal of well under 2 ms; the pose
// work alone (no pixels) is measured beside it.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdio>

#include "combat/EnemyAI.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/effects/EffectBursts.h"
#include "platform/effects/Effects.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "platform/render/FigureLayout.h"
#include "platform/render/SdlPainter.h"
#include "platform/render/WorldFigure.h"
#include "platform/render/WorldLighting.h"
#include "platform/render/WorldPainter.h"
#include "platform/render/WorldProjection.h"
#include "platform/render/WorldView.h"
#include "scenes/enemies/EnemyCatalog.h"
#include "scenes/enemies/EnemyFactory.h"
#include "scenes/heroes/HeroFactory.h"

namespace zx::bench {
namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kEnemies = 10;
constexpr double kGoalMs = 2;

EngineOptions QuietOptions() {
  EngineOptions options;
  options.culture = "en-US";
  options.seed = 3;
  return options;
}

// The hero between two groups of the wave, every enemy in a different clip.
void BuildWave(Engine& engine) {
  World& world = engine.world();
  {
    World::Batch batch(world);
    GameObject& floor = world.CreateObject("Floor");
    floor.layer = Layers::NameToLayer("Environment");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().size = {60, 1, 10};
    GameObject& hero = BuildHero(world, 1, {0, 0, 0});
    world.CreateObject("Camera").AddComponent<WorldView>().target = &hero;
  }
  const char* types[] = {"Runner", "Thug", "Brawler", "Boss"};
  const char* clips[] = {"Walk", "Jab", "Hit1", "KnockDownUp", "Defend", "Punch1", "Hit2", "Idle", "StandUp", "Walk"};
  for (int i = 0; i < kEnemies; ++i) {
    const float side = i % 2 == 0 ? 1.0f : -1.0f;
    GameObject& enemy = BuildEnemy(world, EnemyCatalog::Get(types[i % 4]), "Enemy", {side * (1.2f + 0.8f * (i / 2)), 0, -0.5f * (i % 3)});
    enemy.GetComponent<EnemyAI>()->SetEnabled(false);
    enemy.GetComponent<Animator>()->Play(clips[i]);
  }
  engine.Advance(0.2);
  for (int i = 0; i < 3; ++i) Effects::ShowEffect("HitEffect", {0.8f * i - 0.8f, 1.2f, 0});
}

// One frame drawn again and again; `withFigures` false leaves the street, its
// health bars and nothing else, to tell the figures' share.
void DrawFrames(benchmark::State& state, bool withFigures) {
  Engine engine{QuietOptions()};
  BuildWave(engine);
  if (!withFigures) {
    for (WorldFigure* figure : engine.world().FindObjectsOfType<WorldFigure>()) figure->SetEnabled(false);
    EffectBursts::Clear();
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    SdlPainter painter(renderer, "");
    for (auto _ : state) {
      WorldPainter::Paint(engine.world(), painter, kWidth, kHeight);
      SDL_RenderFlush(renderer);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

void BM_DrawWaveOfTenSoftware(benchmark::State& state) { DrawFrames(state, true); }
BENCHMARK(BM_DrawWaveOfTenSoftware)->Unit(benchmark::kMicrosecond);

void BM_DrawStreetWithoutFiguresSoftware(benchmark::State& state) { DrawFrames(state, false); }
BENCHMARK(BM_DrawStreetWithoutFiguresSoftware)->Unit(benchmark::kMicrosecond);

// The figures' pose and triangles alone, without filling a pixel.
void BM_PoseWaveOfTen(benchmark::State& state) {
  Engine engine{QuietOptions()};
  BuildWave(engine);
  const World& world = engine.world();
  const WorldView* view = WorldProjection::FindView(world);
  const WorldProjection projection(view, kWidth, kHeight);
  const WorldLighting lighting(world, view);
  const std::vector<WorldFigure*> figures = world.FindObjectsOfType<WorldFigure>();
  ShapeMesh shadows, bodies;
  for (auto _ : state) {
    shadows.Clear();
    bodies.Clear();
    for (const WorldFigure* figure : figures)
      FigureLayout::AddTo(*figure, projection, lighting, kWidth, kHeight, shadows, bodies);
    benchmark::DoNotOptimize(bodies.indices.data());
  }
  state.counters["triangles"] = static_cast<double>((shadows.indices.size() + bodies.indices.size()) / 3);
}
BENCHMARK(BM_PoseWaveOfTen)->Unit(benchmark::kMicrosecond);

class GoalReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_name.function_name == "BM_DrawWaveOfTenSoftware") frameMs_ = run.GetAdjustedRealTime() / 1000.0;
      else if (run.run_name.function_name == "BM_DrawStreetWithoutFiguresSoftware")
        streetMs_ = run.GetAdjustedRealTime() / 1000.0;
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintGoal() const {
    if (frameMs_ < 0) return;
    std::printf("Frame of a wave of %d, software renderer, 1280 x 720: %.3f ms\n", kEnemies, frameMs_);
    if (streetMs_ < 0) return;
    const double figuresMs = frameMs_ - streetMs_;
    std::printf("  of which the street and bars: %.3f ms; the %d figures, their shadows and sparks: %.3f ms "
                "(goal under %.1f ms: %s)\n",
                streetMs_, kEnemies + 1, figuresMs, kGoalMs, figuresMs < kGoalMs ? "met" : "missed");
  }

private:
  double frameMs_ = -1, streetMs_ = -1;
};

}  // namespace
}  // namespace zx::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  zx::bench::GoalReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintGoal();
  benchmark::Shutdown();
  return 0;
}
