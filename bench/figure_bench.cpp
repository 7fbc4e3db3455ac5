// What drawing the fight costs: one frame of the level layer with the hero
// and a wave of 10 enemies, in mid-fight poses with sparks in the air,
// painted by SDL's software renderer into an off-screen 1280 x 720 picture.
// The fight stands on a bare floor, and on a level's street (sky, skyline,
// shop fronts, lamps) graded by the level's theme, by day and by night.
// It prints the frame time against the goal of well under 2 ms; the pose
// work alone (no pixels) is measured beside it.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <string>

#include "combat/EnemyAI.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/effects/BrightnessContrastSaturation.h"
#include "platform/core/Transform.h"
#include "platform/effects/EffectBursts.h"
#include "platform/effects/Effects.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "platform/render/FigureLayout.h"
#include "platform/render/FigureSprites.h"
#include "platform/render/SdlPainter.h"
#include "platform/render/WorldFigure.h"
#include "platform/render/WorldLighting.h"
#include "platform/render/WorldPainter.h"
#include "platform/render/WorldProjection.h"
#include "platform/render/WorldView.h"
#include "scenes/enemies/EnemyCatalog.h"
#include "scenes/enemies/EnemyFactory.h"
#include "scenes/LevelData.h"
#include "scenes/heroes/HeroFactory.h"
#include "scenes/levels/LevelCamera.h"
#include "scenes/levels/StreetBuilder.h"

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

void AddWave(Engine& engine, float heroX) {
  World& world = engine.world();
  const char* types[] = {"Runner", "Thug", "Brawler", "Boss"};
  const char* clips[] = {"Walk", "Jab", "Hit1", "KnockDownUp", "Defend", "Punch1", "Hit2", "Idle", "StandUp", "Walk"};
  for (int i = 0; i < kEnemies; ++i) {
    const float side = i % 2 == 0 ? 1.0f : -1.0f;
    GameObject& enemy = BuildEnemy(world, EnemyCatalog::Get(types[i % 4]), "Enemy",
                                   {heroX + side * (1.2f + 0.8f * (i / 2)), 0, -0.5f * (i % 3)});
    enemy.GetComponent<EnemyAI>()->SetEnabled(false);
    enemy.GetComponent<Animator>()->Play(clips[i]);
  }
  engine.Advance(0.2);
  for (int i = 0; i < 3; ++i) Effects::ShowEffect("HitEffect", {heroX + 0.8f * i - 0.8f, 1.2f, 0});
}

// The hero between two groups of the wave on a bare floor, every enemy in a different clip.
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
  AddWave(engine, 0);
}

// The same wave a few metres into level `number`'s street, under its camera and theme.
void BuildStreetWave(Engine& engine, int number) {
  World& world = engine.world();
  const LevelData& level = *LevelData::Get(number);
  const float heroX = StreetBuilder::X(6);
  {
    World::Batch batch(world);
    GameObject& root = world.CreateObject("Level");
    StreetBuilder::Build(world, root, level);
    BuildHero(world, 1, {heroX, 0, 0});
    LevelCamera::Build(world, level);
  }
  AddWave(engine, heroX);
}

// One frame drawn again and again, graded as the window grades the level;
// `withFigures` false leaves the street, its health bars and nothing else,
// to tell the figures' share.
enum class Camera { Still, Sliding, Walking };

void DrawFrames(benchmark::State& state, Engine& engine, bool withFigures, Camera camera = Camera::Still) {
  if (!withFigures) {
    for (WorldFigure* figure : engine.world().FindObjectsOfType<WorldFigure>()) figure->SetEnabled(false);
    EffectBursts::Clear();
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    SdlPainter painter(renderer, "");
    painter.SetColorGrade(BrightnessContrastSaturation::CurrentGrade());
    const WorldView* view = WorldProjection::FindView(engine.world());
    GameObject* eye = view ? view->eye.get() : nullptr;
    int frame = 0;
    double worstMs = 0;
    for (auto _ : state) {
      const auto start = std::chrono::steady_clock::now();
      // A camera following the hero about: the view moves by a pixel or so
      // every frame; or on along the street at a run (6 units a second at 60
      // frames), turning back every 5 seconds, so that the street's own
      // layer is drawn anew every half a window.
      ++frame;
      if (camera == Camera::Sliding && eye)
        eye->transform().SetPosition(eye->transform().position() + Vec3{frame % 2 ? 0.02f : -0.01f, 0, 0});
      if (camera == Camera::Walking && eye)
        eye->transform().SetPosition(eye->transform().position() + Vec3{(frame / 300) % 2 ? -0.1f : 0.1f, 0, 0});
      WorldPainter::Paint(engine.world(), painter, kWidth, kHeight);
      SDL_RenderFlush(renderer);
      // The first two frames make every layer's picture; after them, the
      // frames that make one as the camera goes are the worst.
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      if (frame > 2) worstMs = std::max(worstMs, ms);
    }
    state.counters["worst_ms"] = worstMs;
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

void BM_DrawWaveOfTenSoftware(benchmark::State& state) {
  Engine engine{QuietOptions()};
  BuildWave(engine);
  DrawFrames(state, engine, true);
}
BENCHMARK(BM_DrawWaveOfTenSoftware)->Unit(benchmark::kMicrosecond);

void BM_DrawFloorWithoutFiguresSoftware(benchmark::State& state) {
  Engine engine{QuietOptions()};
  BuildWave(engine);
  DrawFrames(state, engine, false);
}
BENCHMARK(BM_DrawFloorWithoutFiguresSoftware)->Unit(benchmark::kMicrosecond);

// Level 6 by day, level 20 by night.
void BM_DrawStreetWaveOfTenSoftware(benchmark::State& state) {
  Engine engine{QuietOptions()};
  BuildStreetWave(engine, static_cast<int>(state.range(0)));
  DrawFrames(state, engine, true);
}
BENCHMARK(BM_DrawStreetWaveOfTenSoftware)->Arg(6)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_DrawStreetWithoutFiguresSoftware(benchmark::State& state) {
  Engine engine{QuietOptions()};
  BuildStreetWave(engine, static_cast<int>(state.range(0)));
  DrawFrames(state, engine, false);
}
BENCHMARK(BM_DrawStreetWithoutFiguresSoftware)->Arg(6)->Arg(20)->Unit(benchmark::kMicrosecond);

// The street alone while the camera slides along, and while it runs along.
void BM_DrawStreetAloneCameraSlidingSoftware(benchmark::State& state) {
  Engine engine{QuietOptions()};
  BuildStreetWave(engine, static_cast<int>(state.range(0)));
  DrawFrames(state, engine, false, Camera::Sliding);
}
BENCHMARK(BM_DrawStreetAloneCameraSlidingSoftware)->Arg(6)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_DrawStreetAloneCameraWalkingSoftware(benchmark::State& state) {
  Engine engine{QuietOptions()};
  BuildStreetWave(engine, static_cast<int>(state.range(0)));
  DrawFrames(state, engine, false, Camera::Walking);
}
BENCHMARK(BM_DrawStreetAloneCameraWalkingSoftware)->Arg(6)->Arg(20)->Unit(benchmark::kMicrosecond);

// The same while the camera slides along: no two frames in a row see the backdrop alike.
void BM_DrawStreetWaveOfTenCameraSlidingSoftware(benchmark::State& state) {
  Engine engine{QuietOptions()};
  BuildStreetWave(engine, static_cast<int>(state.range(0)));
  DrawFrames(state, engine, true, Camera::Sliding);
}
BENCHMARK(BM_DrawStreetWaveOfTenCameraSlidingSoftware)->Arg(6)->Arg(20)->Unit(benchmark::kMicrosecond);

// The same while the camera runs along the street and back.
void BM_DrawStreetWaveOfTenCameraWalkingSoftware(benchmark::State& state) {
  Engine engine{QuietOptions()};
  BuildStreetWave(engine, static_cast<int>(state.range(0)));
  DrawFrames(state, engine, true, Camera::Walking);
}
BENCHMARK(BM_DrawStreetWaveOfTenCameraWalkingSoftware)->Arg(6)->Arg(20)->Unit(benchmark::kMicrosecond);

// A fight going on along level 6's street by day or level 20's by night: every frame is a 60th of a second
// of game time later (the time to step it is not counted), each enemy turns
// to another clip every half second and a blow's sparks fly every 0.3 s, so
// poses change as in play. Counts how often a figure's kept picture is found
// rather than made, and how many toned pictures are made per frame.
void BM_DrawStreetFightGoingOnSoftware(benchmark::State& state) {
  Engine engine{QuietOptions()};
  const int level = static_cast<int>(state.range(0));
  BuildStreetWave(engine, level);
  const char* clips[] = {"Walk", "Jab", "Hit1", "Idle", "Defend", "Punch1", "Hit2", "Walk", "StandUp", "Idle"};
  std::vector<Animator*> enemies;
  for (EnemyAI* ai : engine.world().FindObjectsOfType<EnemyAI>()) enemies.push_back(ai->gameObject().GetComponent<Animator>());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    SdlPainter painter(renderer, "");
    painter.SetColorGrade(BrightnessContrastSaturation::CurrentGrade());
    const float heroX = StreetBuilder::X(level);
    int frame = 0;
    for (auto _ : state) {
      state.PauseTiming();
      ++frame;
      if (frame % 30 == 0)
        for (std::size_t i = 0; i < enemies.size(); ++i)
          if (enemies[i]) enemies[i]->Play(clips[(i + static_cast<std::size_t>(frame / 30)) % std::size(clips)]);
      if (frame % 18 == 0) Effects::ShowEffect("HitEffect", {heroX + 0.4f * static_cast<float>(frame % 5) - 0.8f, 1.2f, 0});
      engine.Advance(1.0 / 60);
      state.ResumeTiming();
      WorldPainter::Paint(engine.world(), painter, kWidth, kHeight);
      SDL_RenderFlush(renderer);
    }
    const FigureSprites& sprites = painter.figureSprites();
    const double draws = static_cast<double>(std::max<std::size_t>(1, sprites.draws()));
    state.counters["kept_found_pct"] = 100.0 * (1.0 - static_cast<double>(sprites.made()) / draws);
    state.counters["toned_per_frame"] = static_cast<double>(sprites.tonings()) / std::max(1, frame);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_DrawStreetFightGoingOnSoftware)->Arg(6)->Arg(20)->Unit(benchmark::kMicrosecond);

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
    for (const Run& run : runs) {
      const std::string& name = run.run_name.function_name;
      const double ms = run.GetAdjustedRealTime() / 1000.0;
      const std::string args = run.run_name.args;
      if (name == "BM_DrawWaveOfTenSoftware") floor_.frameMs = ms;
      else if (name == "BM_DrawFloorWithoutFiguresSoftware") floor_.withoutMs = ms;
      else if (name == "BM_DrawStreetWaveOfTenSoftware") Street(args).frameMs = ms;
      else if (name == "BM_DrawStreetWithoutFiguresSoftware") Street(args).withoutMs = ms;
      else if (name == "BM_DrawStreetWaveOfTenCameraSlidingSoftware") Street(args).slidingMs = ms;
      else if (name == "BM_DrawStreetAloneCameraSlidingSoftware") Street(args).aloneSlidingMs = ms;
      else if (name == "BM_DrawStreetAloneCameraWalkingSoftware") {
        Street(args).aloneWalkingMs = ms;
        Street(args).aloneWalkingWorstMs = WorstMs(run);
      }
      else if (name == "BM_DrawStreetWaveOfTenCameraWalkingSoftware") {
        Street(args).walkingMs = ms;
        Street(args).walkingWorstMs = WorstMs(run);
      }
      else if (name == "BM_DrawStreetFightGoingOnSoftware") {
        Fight& fight = args == "20" ? nightFight_ : dayFight_;
        fight.frameMs = ms;
        if (run.counters.count("kept_found_pct")) fight.foundPct = run.counters.at("kept_found_pct").value;
        if (run.counters.count("toned_per_frame")) fight.tonedPerFrame = run.counters.at("toned_per_frame").value;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintGoal() const {
    Print("on a bare floor", floor_);
    Print("on level 6's street by day", day_);
    Print("on level 20's street by night", night_);
    PrintFight("level 6's street by day", dayFight_);
    PrintFight("level 20's street by night", nightFight_);
  }

private:
  struct Figures {
    double frameMs = -1, withoutMs = -1, slidingMs = -1, walkingMs = -1, walkingWorstMs = -1;
    double aloneSlidingMs = -1, aloneWalkingMs = -1, aloneWalkingWorstMs = -1;
  };
  Figures& Street(const std::string& args) { return args == "20" ? night_ : day_; }
  static double WorstMs(const Run& run) {
    const auto found = run.counters.find("worst_ms");
    return found == run.counters.end() ? -1 : static_cast<double>(found->second);
  }
  static void Print(const char* where, const Figures& f) {
    if (f.frameMs < 0) return;
    std::printf("Frame of a wave of %d %s, software renderer, 1280 x 720: %.3f ms (goal under %.1f ms: %s)\n", kEnemies,
                where, f.frameMs, kGoalMs, f.frameMs < kGoalMs ? "met" : "missed");
    if (f.withoutMs >= 0)
      std::printf("  of which the street and bars: %.3f ms; the %d figures, their shadows and sparks: %.3f ms\n",
                  f.withoutMs, kEnemies + 1, f.frameMs - f.withoutMs);
    if (f.slidingMs >= 0) std::printf("  while the camera slides along: %.3f ms\n", f.slidingMs);
    if (f.walkingMs >= 0) std::printf("  while the camera runs along the street: %.3f ms\n", f.walkingMs);
    if (f.walkingWorstMs >= 0) std::printf("    its worst frame: %.3f ms\n", f.walkingWorstMs);
    if (f.aloneSlidingMs >= 0) std::printf("  the street alone, the camera sliding: %.3f ms\n", f.aloneSlidingMs);
    if (f.aloneWalkingMs >= 0)
      std::printf("  the street alone, the camera running: %.3f ms (worst frame %.3f ms)\n", f.aloneWalkingMs,
                  f.aloneWalkingWorstMs);
  }
  struct Fight {
    double frameMs = -1, foundPct = -1, tonedPerFrame = -1;
  };
  static void PrintFight(const char* where, const Fight& f) {
    if (f.frameMs < 0) return;
    std::printf("While a fight goes on along %s: %.3f ms a frame; figures' kept pictures found %.1f%% of the time, "
                "%.2f toned pictures made a frame\n",
                where, f.frameMs, f.foundPct, f.tonedPerFrame);
  }
  Figures floor_, day_, night_;
  Fight dayFight_, nightFight_;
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
