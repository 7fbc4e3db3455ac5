// A posed figure copied from its kept picture looks as its triangles filled
// straight look, under any light, grade and flash; a faded one is the picture
// blended at its alpha; figures sharing a pose under different lights keep a
// toned picture each instead of recolouring one by turns.
#include "platform/render/FigureSprites.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "platform/render/SdlHandles.h"
#include "tests/support/PainterCanvas.h"

namespace zx {
namespace {

constexpr int kWidth = 120, kHeight = 120;
const Color kBackground{0.3f, 0.35f, 0.25f, 1};

// A body, a head and an arm over the body, outlined.
std::shared_ptr<const FigureRig> Figure() {
  auto rig = std::make_shared<FigureRig>();
  FigureLimb body;
  body.length = 0.8f;
  body.startRadius = 0.22f, body.endRadius = 0.26f;
  body.color = {0.2f, 0.35f, 0.7f, 1};
  FigureLimb head;
  head.parent = 0;
  head.startRadius = head.endRadius = 0.18f;
  head.color = {0.85f, 0.65f, 0.5f, 1};
  FigureLimb arm;
  arm.parent = 0;
  arm.attachAt = 0.9f;
  arm.length = 0.6f;
  arm.startRadius = arm.endRadius = 0.08f;
  arm.restAngle = 120;
  arm.color = {0.9f, 0.2f, 0.15f, 1};
  arm.layer = 1;
  rig->limbs = {body, head, arm};
  return rig;
}

FigurePose Pose(std::uint64_t frameKey, float alpha = 1) {
  FigurePose pose;
  pose.rootY = 0.3f;
  pose.angles = {10, -5, 30};
  pose.frameKey = frameKey;
  pose.alpha = alpha;
  return pose;
}

FigureGeometry::Placement At(float x) {
  FigureGeometry::Placement at;
  at.x = x;
  at.y = 110;
  at.scale = 70;
  return at;
}

TEST(FigureSprites, ACopiedFigureShowsWhatItsTrianglesShow) {
  struct Case {
    const char* what;
    Color light;
    ColorGrade grade;
    float flash = 0;
  };
  const Case cases[] = {
      {"white light", {1, 1, 1, 1}, {}},
      {"a lamp's warm light", {1, 0.8f, 0.55f, 1}, {}},
      {"a night's grade", {0.5f, 0.55f, 0.75f, 1}, {0.9f, 0.8f, 1.15f}},
      {"a grade under white light", {1, 1, 1, 1}, {1.1f, 1.2f, 0.9f}},
      {"a blow's flash", {1, 0.8f, 0.55f, 1}, {}, 0.7f},
      {"the flash fading at night", {0.5f, 0.55f, 0.75f, 1}, {0.9f, 0.8f, 1.15f}, 0.25f},
  };
  const auto rig = Figure();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::PainterCanvas copied(kWidth, kHeight), filled(kWidth, kHeight);
    ASSERT_TRUE(copied.ok() && filled.ok()) << SDL_GetError();
    for (testsupport::PainterCanvas* canvas : {&copied, &filled}) {
      canvas->painter().SetColorGrade(c.grade);
      canvas->painter().Clear(kBackground);
    }
    // Twice: the first makes the picture, the second copies it as it stands.
    FigurePose kept = Pose(5), straight = Pose(0);  // no frame key: filled straight
    kept.flash = straight.flash = c.flash;
    for (int i = 0; i < 2; ++i) copied.painter().DrawFigure(rig, kept, At(60), c.light);
    filled.painter().DrawFigure(rig, straight, At(60), c.light);
    EXPECT_LE(copied.MostDifferentFrom(filled), 2);
  }
}

// A surface and a software renderer on it, read back pixel by pixel.
struct Target {
  SdlPtr<SDL_Surface> surface{SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)};
  SdlPtr<SDL_Renderer> renderer{surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr};
  void Clear() {
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer.get(), 60, 80, 40, 255);
    SDL_RenderClear(renderer.get());
  }
  Uint32 Pixel(int x, int y) {
    SDL_RenderFlush(renderer.get());
    return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
  }
};

int Channel(Uint32 pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); }

TEST(FigureSprites, AFadedFigureIsItsPictureBlendedAtItsAlpha) {
  Target solid, faded;
  ASSERT_TRUE(solid.renderer && faded.renderer) << SDL_GetError();
  FigureSprites solidSprites(solid.renderer.get()), fadedSprites(faded.renderer.get());
  const auto rig = Figure();
  const Color light{0.9f, 0.85f, 0.8f, 1};
  solid.Clear();
  faded.Clear();
  ASSERT_TRUE(solidSprites.Draw(rig, Pose(3), At(60), light));
  ASSERT_TRUE(fadedSprites.Draw(rig, Pose(3, 0.4f), At(60), light));
  const Uint32 background = 0xFF3C5028;
  for (const auto& [x, y] : {std::pair{60, 80}, std::pair{60, 40}, std::pair{58, 62}}) {
    const Uint32 figure = solid.Pixel(x, y);
    ASSERT_NE(figure, background) << x << ", " << y;
    for (int shift : {0, 8, 16}) {
      const float expected = Channel(figure, shift) * 0.4f + Channel(background, shift) * 0.6f;
      EXPECT_NEAR(Channel(faded.Pixel(x, y), shift), expected, 3.0) << x << ", " << y;
    }
  }
  EXPECT_EQ(faded.Pixel(5, 5), background);
}

TEST(FigureSprites, FiguresSharingAPoseUnderTwoLightsKeepATonedPictureEach) {
  Target target;
  ASSERT_TRUE(target.renderer) << SDL_GetError();
  FigureSprites sprites(target.renderer.get());
  const auto rig = Figure();
  const Color lamp{1, 0.8f, 0.55f, 1}, shade{0.5f, 0.55f, 0.75f, 1};
  const ColorGrade night{0.9f, 0.8f, 1.15f};
  for (int frame = 0; frame < 10; ++frame) {
    target.Clear();
    ASSERT_TRUE(sprites.Draw(rig, Pose(9), At(35), lamp, night));
    ASSERT_TRUE(sprites.Draw(rig, Pose(9), At(85), shade, night));
  }
  EXPECT_EQ(sprites.size(), 1u);
  EXPECT_EQ(sprites.tonings(), 2u);
  // And each still shows its own light: the lamp-lit body is the warmer.
  const Uint32 lit = target.Pixel(35, 80), shaded = target.Pixel(85, 80);
  EXPECT_GT(Channel(lit, 16) - Channel(lit, 0), Channel(shaded, 16) - Channel(shaded, 0) + 20);
}

}  // namespace
}  // namespace zx
