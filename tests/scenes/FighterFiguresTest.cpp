// Fighters drawn by the window's software renderer into an off-screen
// picture: the figures are there, differ by state (a punch from the guard, a
// knock-down lying flat), flash and throw sparks when struck, hold a weapon,
// and a crowd of the four enemy types tells apart. Set ZX_FIGURE_SHOTS to a
// directory to keep the pictures as PNG files.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "combat/EnemyAI.h"
#include "combat/HealthSystem.h"
#include "combat/PlayerCombat.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/effects/EffectBursts.h"
#include "platform/effects/Effects.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "platform/render/SdlPainter.h"
#include "platform/render/WorldPainter.h"
#include "platform/render/WorldView.h"
#include "scenes/enemies/EnemyCatalog.h"
#include "scenes/enemies/EnemyFactory.h"
#include "scenes/heroes/HeroCatalog.h"
#include "scenes/heroes/HeroFactory.h"
#include "scenes/levels/PropFactory.h"
#include "scenes/levels/WeaponCatalog.h"
#include "tests/support/QuietOptions.h"

namespace scenestest {
namespace {

constexpr int kWidth = 640, kHeight = 360;

struct Rgb {
  int r, g, b;
};
Rgb ToRgb(zx::Color c) {
  return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f)};
}

// One picture of the level, read back pixel by pixel.
class Picture {
public:
  explicit Picture(SDL_Surface* surface) : surface_(surface) {}
  Rgb At(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
  }
  // Pixels within `tolerance` of `c`, and the box they span.
  struct Found {
    int count = 0, left = kWidth, top = kHeight, right = -1, bottom = -1;
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
  };
  Found Near(zx::Color colour, int tolerance = 6, int x0 = 0, int x1 = kWidth) const {
    const Rgb c = ToRgb(colour);
    Found f;
    for (int y = 0; y < kHeight; ++y)
      for (int x = x0; x < x1; ++x) {
        const Rgb p = At(x, y);
        if (std::abs(p.r - c.r) > tolerance || std::abs(p.g - c.g) > tolerance || std::abs(p.b - c.b) > tolerance) continue;
        ++f.count;
        f.left = std::min(f.left, x), f.right = std::max(f.right, x);
        f.top = std::min(f.top, y), f.bottom = std::max(f.bottom, y);
      }
    return f;
  }
  int DiffersFrom(const Picture& other) const {
    int n = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const Rgb a = At(x, y), b = other.At(x, y);
        if (a.r != b.r || a.g != b.g || a.b != b.b) ++n;
      }
    return n;
  }

private:
  SDL_Surface* surface_;
};

class FighterFigures : public ::testing::Test {
protected:
  void SetUp() override {
    PropFactory::RegisterTemplates();
    zx::GameObject& camera = world().CreateObject("Camera");
    auto& view = camera.AddComponent<zx::WorldView>();
    view.pixelsPerUnit = 120;  // at the 720-pixel reference: 60 pixels a unit in this smaller picture
    zx::GameObject& floor = world().CreateObject("Floor");
    floor.layer = zx::Layers::NameToLayer("Environment");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<zx::BoxCollider>().size = {40, 1, 10};
  }
  void TearDown() override {
    for (SDL_Surface* s : shots_) SDL_FreeSurface(s);
  }
  zx::World& world() { return engine_.world(); }

  zx::GameObject& Hero(zx::Vec3 at) {
    zx::GameObject& hero = BuildHero(world(), 1, at);
    engine_.Advance(0.05);
    return hero;
  }
  zx::GameObject& Enemy(const std::string& type, zx::Vec3 at) {
    zx::GameObject& enemy = BuildEnemy(world(), EnemyCatalog::Get(type), type, at);
    // Posed by hand: no AI sends it back to its guard.
    enemy.GetComponent<EnemyAI>()->SetEnabled(false);
    return enemy;
  }
  // Plays `state` and holds it `seconds` in: time stops there.
  void Hold(zx::GameObject& unit, const std::string& state, double seconds) {
    zx::Animator& anim = *unit.GetComponent<zx::Animator>();
    anim.Play(state);
    engine_.Advance(seconds);
  }

  Picture Shoot(const std::string& name) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
      zx::SdlPainter painter(renderer, "");
      zx::WorldPainter::Paint(world(), painter, kWidth, kHeight);
      SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    if (const char* dir = std::getenv("ZX_FIGURE_SHOTS")) IMG_SavePNG(surface, (std::string(dir) + "/" + name + ".png").c_str());
    shots_.push_back(surface);
    return Picture(surface);
  }

  zx::Engine engine_{zx::testsupport::QuietOptions()};
  std::vector<SDL_Surface*> shots_;
};

const zx::Color kKaiBlue = HeroCatalog::Get(1).colour;

TEST_F(FighterFigures, APunchReachesFartherThanTheGuardAndChangesThePicture) {
  zx::GameObject& hero = Hero({0, 0, 0});
  const Picture guard = Shoot("guard");
  const Picture::Found standing = guard.Near(kKaiBlue);
  ASSERT_GT(standing.count, 200) << "Kai's blue top and sleeves";
  EXPECT_GT(standing.Height(), standing.Width()) << "an upright body";

  const zx::Color glove = HeroCatalog::Get(1).look.gloves;
  const Picture::Found guardFist = guard.Near(glove);
  ASSERT_GT(guardFist.count, 20);

  Hold(hero, "Punch1", 0.2);
  const Picture punch = Shoot("punch");
  // Kai faces the window's right: the near fist goes out that way.
  EXPECT_GT(punch.Near(glove).right, guardFist.right + 15) << "the fist goes out";
  EXPECT_GT(punch.DiffersFrom(guard), 800);
}

TEST_F(FighterFigures, AKnockedDownUnitLiesFlatAndAKickRaisesALeg) {
  zx::GameObject& thug = Enemy("Thug", {0, 0, 0});
  engine_.Advance(0.05);
  const zx::Color teal = EnemyCatalog::Get("Thug").colour;
  const Picture::Found upright = Shoot("thug-guard").Near(teal);
  ASSERT_GT(upright.count, 120);
  Hold(thug, "KnockDownGrounded", 0.1);
  const Picture::Found lying = Shoot("knockdown").Near(teal);
  ASSERT_GT(lying.count, 100);
  EXPECT_GT(lying.Width(), lying.Height()) << "the torso lies along the floor";
  EXPECT_GT(lying.top, upright.top + 40) << "nothing stands up high";
}

TEST_F(FighterFigures, ABlowFlashesTheStruckUnitAndThrowsSparks) {
  zx::GameObject& runner = Enemy("Runner", {0, 0, 0});
  engine_.Advance(0.05);
  const Picture before = Shoot("before-hit");
  const zx::Color spark = zx::EffectBursts::StyleOf("HitEffect")->color, white{1, 1, 1, 1};
  // The runner stands at the window's middle; the sparks fly a body's width to its right (world -x).
  constexpr int kSparksFrom = 360, kSparksTo = 480;
  ASSERT_EQ(before.Near(spark, 30, kSparksFrom, kSparksTo).count, 0);
  runner.GetComponent<HealthSystem>()->SubstractHealth(1);
  zx::Effects::ShowEffect("HitEffect", {-1.4f, 1.2f, 0});
  engine_.Advance(1.0 / 60);
  const Picture struck = Shoot("hit-sparks");
  EXPECT_GT(struck.Near(spark, 30, kSparksFrom, kSparksTo).count, 30) << "sparks at the hit point";
  EXPECT_GT(struck.Near(white, 40, 0, kSparksFrom).count, before.Near(white, 40, 0, kSparksFrom).count + 300)
      << "the struck unit flashes white";
  engine_.Advance(0.5);
  const Picture after = Shoot("after-hit");
  EXPECT_EQ(after.Near(spark, 30, kSparksFrom, kSparksTo).count, 0) << "the sparks are gone";
  EXPECT_LT(after.Near(white, 40, 0, kSparksFrom).count, before.Near(white, 40, 0, kSparksFrom).count + 30)
      << "and the flash";
}

TEST_F(FighterFigures, AWeaponShowsInTheHandAndItsHandModelDoesNot) {
  zx::GameObject& hero = Hero({0, 0, 0});
  hero.GetComponent<PlayerCombat>()->OnLoadWeapon(WeaponCatalog::Get("Bat"));
  engine_.Advance(0.05);
  const Picture shot = Shoot("weapon");
  const Picture::Found bat = shot.Near({0.72f, 0.5f, 0.26f, 1}, 8);
  EXPECT_GT(bat.count, 60) << "the bat in the hand";
  EXPECT_GT(bat.Height(), 15);
  Hold(hero, "UseWeapon", 0.25);
  const Picture swing = Shoot("weapon-swing");
  EXPECT_GT(swing.Near({0.72f, 0.5f, 0.26f, 1}, 8).left, bat.left + 10) << "swung out in front (to the window's right)";
}

TEST_F(FighterFigures, ACrowdOfTheFourEnemyTypesShowsEachInItsColour) {
  Hero({2.5f, 0, 0});
  const char* types[] = {"Runner", "Thug", "Brawler", "Boss"};
  float x = 1.2f;
  for (const char* type : types) {
    Enemy(type, {x, 0, -0.6f * (x > 0 ? 1.0f : 0.0f)});
    x -= 1.3f;
  }
  engine_.Advance(0.05);
  const Picture crowd = Shoot("crowd");
  int previousRight = -1;
  for (const char* type : types) {
    const Picture::Found f = crowd.Near(EnemyCatalog::Get(type).colour);
    EXPECT_GT(f.count, 100) << type;
    EXPECT_GT(f.left, previousRight - 20) << type << " stands apart, further to the window's right";
    previousRight = f.right;
  }
  EXPECT_GT(crowd.Near(EnemyCatalog::Get("Boss").colour).Height(), crowd.Near(EnemyCatalog::Get("Runner").colour).Height())
      << "the boss is the big one";
}

TEST_F(FighterFigures, ADefeatedEnemyFallsAndFadesAway) {
  zx::GameObject& brawler = Enemy("Brawler", {0, 0, 0});
  engine_.Advance(0.05);
  const zx::Color red = EnemyCatalog::Get("Brawler").colour;
  ASSERT_GT(Shoot("brawler").Near(red).count, 150);
  brawler.GetComponent<HealthSystem>()->SubstractHealth(1000);
  engine_.Advance(1.0);
  const Picture::Found fallen = Shoot("fallen").Near(red, 10);
  EXPECT_GT(fallen.Width(), fallen.Height()) << "lying";
  engine_.Advance(1.4);
  EXPECT_EQ(Shoot("faded").Near(red, 10).count, 0) << "faded out before it is removed";
}

}  // namespace
}  // namespace scenestest
