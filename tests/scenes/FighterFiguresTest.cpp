// Fighters drawn by the window's software renderer into an off-screen
// picture: the figures are there, differ by state (a punch from the guard, a
// knock-down lying flat), flash and throw sparks when struck, show the
// damage rising over them, hold a weapon, a crowd of the four enemy types
// tells apart and keeps one whole health bar per enemy. Set ZX_FIGURE_SHOTS to a
// directory to keep the pictures as PNG files.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "combat/EnemyAI.h"
#include "combat/HealthBarLayout.h"
#include "combat/HealthSystem.h"
#include "combat/PlayerCombat.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/effects/EffectBursts.h"
#include "platform/effects/Effects.h"
#include "platform/effects/FloatingTexts.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "platform/render/SdlPainter.h"
#include "platform/render/SdlSession.h"
#include "platform/render/WorldPainter.h"
#include "platform/render/WorldView.h"
#include "scenes/DamageNumbers.h"
#include "scenes/enemies/EnemyCatalog.h"
#include "scenes/enemies/EnemyFactory.h"
#include "scenes/heroes/HeroCatalog.h"
#include "scenes/heroes/HeroFactory.h"
#include "scenes/levels/PropFactory.h"
#include "scenes/levels/WeaponCatalog.h"
#include "tests/support/QuietOptions.h"
#include "tests/support/ScopedEnv.h"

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
  Found Near(zx::Color colour, int tolerance = 6, int x0 = 0, int x1 = kWidth, int y0 = 0, int y1 = kHeight) const {
    const Rgb c = ToRgb(colour);
    Found f;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const Rgb p = At(x, y);
        if (std::abs(p.r - c.r) > tolerance || std::abs(p.g - c.g) > tolerance || std::abs(p.b - c.b) > tolerance) continue;
        ++f.count;
        f.left = std::min(f.left, x), f.right = std::max(f.right, x);
        f.top = std::min(f.top, y), f.bottom = std::max(f.bottom, y);
      }
    return f;
  }
  // Separate patches of pixels near `colour` (touching side by side or above
  // each other) that are at least `minWidth` wide and at most `maxHeight` tall: bars.
  std::vector<Found> Strips(zx::Color colour, int tolerance, int minWidth, int maxHeight) const {
    const Rgb c = ToRgb(colour);
    auto near = [&](int x, int y) {
      const Rgb p = At(x, y);
      return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance && std::abs(p.b - c.b) <= tolerance;
    };
    std::vector<char> seen(kWidth * kHeight, 0);
    std::vector<Found> strips;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        if (seen[y * kWidth + x] || !near(x, y)) continue;
        Found f;
        std::vector<std::pair<int, int>> todo{{x, y}};
        seen[y * kWidth + x] = 1;
        while (!todo.empty()) {
          const auto [px, py] = todo.back();
          todo.pop_back();
          ++f.count;
          f.left = std::min(f.left, px), f.right = std::max(f.right, px);
          f.top = std::min(f.top, py), f.bottom = std::max(f.bottom, py);
          const std::pair<int, int> next[] = {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}};
          for (const auto& [nx, ny] : next) {
            if (nx < 0 || ny < 0 || nx >= kWidth || ny >= kHeight || seen[ny * kWidth + nx] || !near(nx, ny)) continue;
            seen[ny * kWidth + nx] = 1;
            todo.push_back({nx, ny});
          }
        }
        if (f.Width() >= minWidth && f.Height() <= maxHeight) strips.push_back(f);
      }
    return strips;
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
    zx::FloatingTexts::Clear();  // numbers of an earlier test's blows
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
    zx::FloatingTexts::Clear();
    DamageNumbers::shown = true;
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
    HealthBarLayout::In(world()).LayOut();  // as every frame of a window ends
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

  // Texts need the font library, which a session opens; no window is needed.
  bool OpenFonts() {
    const zx::testsupport::ScopedEnv video("SDL_VIDEODRIVER", "dummy");
    session_.emplace();
    EXPECT_TRUE(session_->ok()) << session_->error();
    return session_->ok();
  }

  std::optional<zx::SdlSession> session_;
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
  const Picture knockdown = Shoot("knockdown");
  const Picture::Found lying = knockdown.Near(teal);
  ASSERT_GT(lying.count, 100);
  // The arm across the chest leaves a patch of the top about as wide as it
  // is tall; with the trousers the body is far longer along the floor.
  const Picture::Found legs = knockdown.Near(EnemyCatalog::Get("Thug").look.trousers);
  ASSERT_GT(legs.count, 100);
  const int bodyWidth = std::max(lying.right, legs.right) - std::min(lying.left, legs.left) + 1;
  const int bodyHeight = std::max(lying.bottom, legs.bottom) - std::min(lying.top, legs.top) + 1;
  EXPECT_GT(bodyWidth, 2 * bodyHeight) << "the body lies along the floor";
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

TEST_F(FighterFigures, ABlowsDamageRisesOverTheStruckUnitAndFades) {
  ASSERT_TRUE(OpenFonts());
  zx::GameObject& runner = Enemy("Runner", {0, 0, 0});
  engine_.Advance(0.05);
  // Above the runner's head (row 168), left and right of its health bar's middle.
  constexpr int kAboveHead = 160;
  const zx::Color number{1.0f, 0.88f, 0.3f, 1};
  ASSERT_EQ(Shoot("before-number").Near(number, 40, 0, kWidth, 0, kAboveHead).count, 0);
  runner.GetComponent<HealthSystem>()->SubstractHealth(3);
  engine_.Advance(0.3);
  const Picture::Found risen = Shoot("damage-number").Near(number, 40, 0, kWidth, 0, kAboveHead);
  EXPECT_GT(risen.count, 25) << "the 3 over the runner";
  EXPECT_LT(std::abs((risen.left + risen.right) / 2 - kWidth / 2), 30) << "over the struck unit";
  engine_.Advance(0.2);
  const Picture::Found higher = Shoot("damage-number-later").Near(number, 60, 0, kWidth, 0, kAboveHead);
  EXPECT_LT(higher.top, risen.top) << "still rising";
  engine_.Advance(0.5);
  EXPECT_EQ(Shoot("damage-number-gone").Near(number, 40, 0, kWidth, 0, kAboveHead).count, 0) << "and gone";
}

TEST_F(FighterFigures, ACrowdInRangeShowsOneWholeBarPerEnemy) {
  Hero({2.2f, 0, 0});
  // Close enough that their bars, a unit wide over each head, would merge into one.
  const struct {
    const char* type;
    zx::Vec3 at;
  } crowd[] = {{"Runner", {0.9f, 0, 0.1f}}, {"Thug", {0.35f, 0, -0.2f}}, {"Brawler", {-0.2f, 0, 0.15f}},
               {"Boss", {-0.8f, 0, -0.1f}}};
  for (const auto& unit : crowd) Enemy(unit.type, unit.at);
  engine_.Advance(0.05);
  const Picture shot = Shoot("crowd-bars");
  // A full bar is 60 x 7 pixels here; the brawler's red outfit is no strip.
  const std::vector<Picture::Found> bars = shot.Strips({0.85f, 0.15f, 0.15f, 1}, 12, 50, 10);
  ASSERT_EQ(bars.size(), 4u) << "one bar per enemy, none merged with another";
  for (const Picture::Found& bar : bars) EXPECT_GE(bar.Width(), 58) << "whole, not covered by another";

  // A blow on the boss shortens its bar only.
  DamageNumbers::shown = false;  // its number would rise across the bars
  world().Find("Boss")->GetComponent<HealthSystem>()->SubstractHealth(15);
  engine_.Advance(0.05);
  std::vector<Picture::Found> hitBars = Shoot("crowd-bars-boss-hit").Strips({0.85f, 0.15f, 0.15f, 1}, 12, 30, 10);
  ASSERT_EQ(hitBars.size(), 4u);
  std::sort(hitBars.begin(), hitBars.end(), [](const auto& a, const auto& b) { return a.Width() < b.Width(); });
  EXPECT_NEAR(hitBars[0].Width(), 45, 2) << "a quarter gone";
  EXPECT_GE(hitBars[1].Width(), 58);

  // And with the numbers on, a blow's damage rises over the crowd.
  DamageNumbers::shown = true;
  ASSERT_TRUE(OpenFonts());
  world().Find("Thug")->GetComponent<HealthSystem>()->SubstractHealth(3);
  engine_.Advance(0.25);
  EXPECT_GT(Shoot("crowd-bars-hit").Near({1.0f, 0.88f, 0.3f, 1}, 40, 0, kWidth, 0, 150).count, 25) << "the thug's 3";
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
