// The level's backdrop through its layers' kept pictures, off-screen on SDL's
// software renderer: a street by day (a translucent sun halo, glints) and by
// night (the lamps' pools), at rest and with the camera sliding and jumping
// along, matches the same frame drawn straight by a painter that keeps nothing.
#include "platform/render/WorldPainter.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/effects/BrightnessContrastSaturation.h"
#include "platform/render/Light.h"
#include "platform/render/ParallaxLayer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SdlPainter.h"
#include "platform/render/WorldSprite.h"
#include "platform/render/WorldProjection.h"
#include "platform/render/WorldView.h"
#include "scenes/LevelData.h"
#include "scenes/heroes/HeroFactory.h"
#include "scenes/levels/LevelCamera.h"
#include "scenes/levels/StreetBuilder.h"
#include "tests/support/QuietOptions.h"

namespace zx {
namespace {

constexpr int kWidth = 640, kHeight = 360;

struct Surface {
  SdlPtr<SDL_Surface> surface{SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)};
  SdlPtr<SDL_Renderer> renderer{surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr};

  Uint32 At(int x, int y) const {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch)[x];
  }
};

int ChannelGap(Uint32 p, Uint32 q) {
  int most = 0;
  for (int shift : {0, 8, 16})
    most = std::max(most, std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)));
  return most;
}

// How `kept` differs from `straight`, in shares of the pixels.
struct Difference {
  double unlike = 0;     // a channel more than a few levels off
  double misplaced = 0;  // unlike the straight pixel and both its neighbours along the row
};

Difference Compare(const Surface& kept, const Surface& straight) {
  constexpr int kLevels = 8;
  int unlike = 0, misplaced = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const Uint32 p = kept.At(x, y);
      if (ChannelGap(p, straight.At(x, y)) <= kLevels) continue;
      ++unlike;
      const bool besideAnEdge = (x > 0 && ChannelGap(p, straight.At(x - 1, y)) <= kLevels) ||
                                (x + 1 < kWidth && ChannelGap(p, straight.At(x + 1, y)) <= kLevels);
      misplaced += !besideAnEdge;
    }
  const double pixels = kWidth * kHeight;
  return {unlike / pixels, misplaced / pixels};
}

// Builds level `number`'s street with the hero and its camera.
void BuildStreet(Engine& engine, int number) {
  World& world = engine.world();
  const LevelData& level = *LevelData::Get(number);
  {
    World::Batch batch(world);
    GameObject& root = world.CreateObject("Level");
    StreetBuilder::Build(world, root, level);
    BuildHero(world, 1, {StreetBuilder::X(6), 0, 0});
    LevelCamera::Build(world, level);
  }
  engine.Advance(0.1);
}

// The world's frame drawn by a painter that keeps nothing, graded as `like` grades.
void DrawStraight(const World& world, const SdlPainter& like, Surface& into) {
  SdlPainter fresh(into.renderer.get(), "");
  fresh.SetColorGrade(like.colorGrade());
  WorldPainter::Paint(world, fresh, kWidth, kHeight);
  SDL_RenderFlush(into.renderer.get());
}

// The world's frame drawn by the painter that keeps its pictures.
void DrawKept(const World& world, SdlPainter& keeping, Surface& into) {
  WorldPainter::Paint(world, keeping, kWidth, kHeight);
  SDL_RenderFlush(into.renderer.get());
}

class WorldPainterTest : public ::testing::TestWithParam<int> {};

TEST_P(WorldPainterTest, KeptLayersShowWhatDrawingStraightShows) {
  Engine engine{testsupport::QuietOptions(3)};
  World& world = engine.world();
  BuildStreet(engine, GetParam());
  const WorldView* view = WorldProjection::FindView(world);
  ASSERT_NE(view, nullptr);
  GameObject* eye = view->eye.get();
  ASSERT_NE(eye, nullptr);
  Surface kept, straight;
  if (!kept.renderer || !straight.renderer) GTEST_SKIP() << "no software renderer: " << SDL_GetError();
  SdlPainter keeping(kept.renderer.get(), "");
  const ColorGrade grade = BrightnessContrastSaturation::CurrentGrade();
  keeping.SetColorGrade(grade);

  struct Frame {
    const char* what;
    float moveBy;  // along the street, from the frame before
    bool anchoredHere;  // every layer's picture drawn for this very view
  };
  const Frame frames[] = {
      {"first frame, drawn straight", 0, true},   {"again: the pictures are made", 0, true},
      {"again: the pictures are copied", 0, true}, {"sliding along", 0.02f, false},
      {"sliding on", 0.03f, false},               {"and back", -0.04f, false},
      {"a jump of the level's layer past its margin", 9, false},
      {"at rest there", 0, false},                {"back to the start", -9.01f, false},
  };
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.what);
    eye->transform().SetPosition(eye->transform().position() + Vec3{f.moveBy, 0, 0});
    WorldPainter::Paint(world, keeping, kWidth, kHeight);
    SdlPainter fresh(straight.renderer.get(), "");
    fresh.SetColorGrade(grade);
    WorldPainter::Paint(world, fresh, kWidth, kHeight);
    SDL_RenderFlush(kept.renderer.get());
    SDL_RenderFlush(straight.renderer.get());
    const Difference d = Compare(kept, straight);
    // Translucent pieces blend once from their picture rather than one by
    // one: a level or two of rounding.
    // A sliding layer lands on the nearest whole pixel, so its edges may
    // move by one, and a sliver of a sprite (an aerial, a lit window a few pixels wide) may
    // round to a pixel more or less; a picture drawn for this very view
    // differs only in such slivers.
    EXPECT_LE(d.misplaced, 0.001);
    if (f.anchoredHere) {
      EXPECT_LE(d.unlike, 0.001);
    }
  }
}

// The backdrop's pictures are copied while nothing they are drawn from has
// changed; each kind of change that alters the street must show at once.
TEST_P(WorldPainterTest, EveryChangeToTheBackdropShowsInTheKeptLayers) {
  Engine engine{testsupport::QuietOptions(3)};
  World& world = engine.world();
  BuildStreet(engine, GetParam());
  Surface kept, straight, before;
  if (!kept.renderer || !straight.renderer || !before.renderer)
    GTEST_SKIP() << "no software renderer: " << SDL_GetError();
  SdlPainter keeping(kept.renderer.get(), "");
  const ColorGrade grade = BrightnessContrastSaturation::CurrentGrade();
  keeping.SetColorGrade(grade);
  const auto drawStraight = [&](Surface& into) { DrawStraight(world, keeping, into); };
  GameObject* sky = world.Find("SkyGradient");
  GameObject* disc = world.Find(GetParam() == 20 ? "MoonDisc" : "SunDisc");
  ASSERT_NE(sky, nullptr);
  ASSERT_NE(disc, nullptr);
  GameObject* sunLayer = disc->parent();
  auto* skySprite = sky->GetComponent<WorldSprite>();
  auto* discSprite = disc->GetComponent<WorldSprite>();
  const std::vector<Light*> lights = world.FindObjectsOfType<Light>();
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"a sprite's colour", [&] { skySprite->color = {0.9f, 0.2f, 0.3f, 1}; }},
      {"a sprite's other colour", [&] { skySprite->colorBottom = {0.1f, 0.8f, 0.2f, 1}; }},
      {"a sprite's size", [&] { discSprite->width *= 2; }},
      {"a sprite's shape", [&] { discSprite->shape = WorldSprite::Shape::Box; }},
      {"a sprite's own light", [&] { discSprite->emissive = !discSprite->emissive; }},
      {"a sprite moved", [&] { disc->transform().localPosition += Vec3{1.5f, 0.5f, 0}; }},
      {"a sprite scaled", [&] { disc->transform().localScale = {1.5f, 0.7f, 1}; }},
      {"its layer moved", [&] { sunLayer->transform().localPosition += Vec3{-2, 0, 0}; }},
      {"a sprite hidden", [&] { disc->SetActive(false); }},
      {"and shown", [&] { disc->SetActive(true); }},
      {"a sprite switched off", [&] { discSprite->SetEnabled(false); }},
      {"a layer's factor", [&] { sunLayer->GetComponent<ParallaxLayer>()->factor = 0.5f; }},
      {"the ambient light", [&] { RenderSettings::ambientEquatorColor = {0.5f, 0.5f, 0.7f, 1}; }},
      {"the scene's sky, in sight", [&] {
         sky->SetActive(false);
         RenderSettings::skybox = SkyMaterial{{0.8f, 0.1f, 0.1f, 1}, {0.9f, 0.9f, 0.1f, 1}};
       }},
      {"the fog", [&] {
         RenderSettings::fog = true;
         RenderSettings::fogColor = {1, 0, 1, 1};
         RenderSettings::fogStartDistance = 0, RenderSettings::fogEndDistance = 6;
       }},
      {"a lamp", [&] { if (!lights.empty()) lights.front()->intensity *= 3, lights.front()->range *= 2; }},
      {"the grade", [&] { keeping.SetColorGrade({1.3f, 0.6f, 1.2f}); }},
      {"the view's zoom", [&] { world.FindObjectsOfType<WorldView>().front()->pixelsPerUnit *= 1.2f; }},
  };
  // Twice at rest first, so that every layer's picture is made and copied.
  for (int i = 0; i < 3; ++i) WorldPainter::Paint(world, keeping, kWidth, kHeight);
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    drawStraight(before);
    c.make();
    // The frame right after the change, and the next ones as the pictures are made afresh.
    for (int frame = 0; frame < 3; ++frame) {
      WorldPainter::Paint(world, keeping, kWidth, kHeight);
      SDL_RenderFlush(kept.renderer.get());
      drawStraight(straight);
      EXPECT_LE(Compare(kept, straight).unlike, 0.001) << "frame " << frame;
    }
    if (c.make && std::string(c.what) != "a lamp") {
      EXPECT_GT(Compare(before, straight).unlike, 0.0) << "the change showed nothing";
    }
  }
  RenderSettings::Reset();
}

// A camera running along the street and back: the pictures drawn a strip a
// frame ahead of it are taken in turn, and every frame still shows what
// drawing straight shows.
TEST_P(WorldPainterTest, RunningAlongTheStreetShowsWhatDrawingStraightShows) {
  Engine engine{testsupport::QuietOptions(3)};
  World& world = engine.world();
  BuildStreet(engine, GetParam());
  GameObject* eye = WorldProjection::FindView(world)->eye.get();
  ASSERT_NE(eye, nullptr);
  Surface kept, straight;
  if (!kept.renderer || !straight.renderer) GTEST_SKIP() << "no software renderer: " << SDL_GetError();
  SdlPainter keeping(kept.renderer.get(), "");
  keeping.SetColorGrade(BrightnessContrastSaturation::CurrentGrade());
  double worstMisplaced = 0;
  // On at a run for 200 frames, a pause, then back at twice the pace.
  for (int frame = 0; frame < 320; ++frame) {
    const float step = frame < 200 ? 0.1f : frame < 220 ? 0 : -0.2f;
    eye->transform().SetPosition(eye->transform().position() + Vec3{step, 0, 0});
    DrawKept(world, keeping, kept);
    if (frame % 3 != 0) continue;
    DrawStraight(world, keeping, straight);
    worstMisplaced = std::max(worstMisplaced, Compare(kept, straight).misplaced);
  }
  EXPECT_LE(worstMisplaced, 0.001);
}

// Signs swinging and a door's leaf sliding on the street's own layer, frame
// after frame: what lies from the farthest of them on is drawn straight, the
// rest through the kept pictures, and every frame shows what drawing
// straight shows, also once they stop.
TEST_P(WorldPainterTest, SwingingSignsAndASlidingDoorShowWhatDrawingStraightShows) {
  Engine engine{testsupport::QuietOptions(3)};
  World& world = engine.world();
  BuildStreet(engine, GetParam());
  std::vector<GameObject*> moving;
  for (const char* name : {"HangingSign", "LeafLeft", "ShutterLeaf"})
    if (GameObject* found = world.Find(name)) moving.push_back(found);
  ASSERT_FALSE(moving.empty()) << "the street has no sign or door";
  Surface kept, straight;
  if (!kept.renderer || !straight.renderer) GTEST_SKIP() << "no software renderer: " << SDL_GetError();
  SdlPainter keeping(kept.renderer.get(), "");
  keeping.SetColorGrade(BrightnessContrastSaturation::CurrentGrade());
  GameObject* eye = WorldProjection::FindView(world)->eye.get();
  ASSERT_NE(eye, nullptr);
  double worstMisplaced = 0;
  for (int frame = 0; frame < 120; ++frame) {
    // Each keeps moving for 80 frames, then stands; the camera drifts along meanwhile.
    if (frame < 80)
      for (GameObject* o : moving)
        o->transform().localPosition += Vec3{0.01f, 0, 0}, o->transform().localRotation = Quat::Euler(0, 0, frame % 20 - 10.0f);
    eye->transform().SetPosition(eye->transform().position() + Vec3{0.02f, 0, 0});
    DrawKept(world, keeping, kept);
    if (frame % 4 != 0) continue;
    DrawStraight(world, keeping, straight);
    worstMisplaced = std::max(worstMisplaced, Compare(kept, straight).misplaced);
  }
  EXPECT_LE(worstMisplaced, 0.001);
}

// Level 6 by day, level 20 by night.
INSTANTIATE_TEST_SUITE_P(DayAndNight, WorldPainterTest, ::testing::Values(6, 20));

}  // namespace
}  // namespace zx
