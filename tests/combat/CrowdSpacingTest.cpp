#include "combat/CrowdSpacing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "combat/CrowdGrid.h"
#include "combat/EnemyManager.h"
#include "platform/core/Transform.h"
#include "scenes/LevelData.h"
#include "tests/combat/EnemyFixture.h"

namespace combattest {
namespace {

class CrowdSpacingTest : public EnemyFixture {};

TEST_F(CrowdSpacingTest, PushesAwayFromCloseNeighboursOnly) {
  struct Case {
    const char* what;
    zx::Vec3 other;
    float expectX, expectZ;  // the sign of the push along x and z (0: none)
  };
  const Case cases[] = {
      {"a neighbour on +x pushes towards -x", {0.4f, 0, 0}, -1, 0},
      {"a neighbour on -x pushes towards +x", {-0.4f, 0, 0}, 1, 0},
      {"a neighbour behind in depth pushes to the front", {0, 0, -0.3f}, 0, 1},
      {"one beyond personal space leaves it be", {CrowdSpacing::kPersonalSpace + 0.1f, 0, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EnemyManager::enemyList.clear();
    EnemyAI& self = SpawnEnemy("Self", {0, 0, 0});
    EnemyAI& other = SpawnEnemy("Other", c.other);
    Frames(1);
    const zx::Vec3 push = CrowdSpacing::Push(self);
    auto sign = [](float v) { return std::abs(v) < 1e-4f ? 0.0f : (v > 0 ? 1.0f : -1.0f); };
    EXPECT_EQ(sign(push.x), c.expectX) << push.x;
    EXPECT_EQ(sign(push.z), c.expectZ) << push.z;
    EXPECT_LE(std::hypot(push.x, push.z), 1.0001f);
    world().Destroy(self.gameObject());
    world().Destroy(other.gameObject());
    Frames(1);
  }
}

TEST_F(CrowdSpacingTest, TwoOnOneSpotPartBothWaysAndTheDeadTakeNoSpace) {
  EnemyAI& first = SpawnEnemy("First", {0, 0, 0});
  EnemyAI& second = SpawnEnemy("Second", {0, 0, 0});
  Frames(1);
  const float a = CrowdSpacing::Push(first).x, b = CrowdSpacing::Push(second).x;
  EXPECT_NE(a, 0);
  EXPECT_LT(a * b, 0) << "opposite ways, so they do not walk off together";
  second.isDead = true;
  EXPECT_EQ(CrowdSpacing::Push(first).x, 0) << "a body on the floor is walked over";
}

TEST_F(CrowdSpacingTest, AWalkingCrowdAroundTheHeroSpreadsOut) {
  SpawnHero({0, 0, 0});
  // Four thugs bunched up on one side of the hero, all walking in.
  EnemyAI* crowd[4];
  for (int i = 0; i < 4; ++i) crowd[i] = &SpawnEnemy("Thug" + std::to_string(i), {4.0f + 0.05f * i, 0, 0.02f * i});
  Seconds(4);
  float closest = 1e9f;
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j) {
      const zx::Vec3 a = crowd[i]->transform().position(), b = crowd[j]->transform().position();
      closest = std::min(closest, std::hypot(a.x - b.x, (a.z - b.z) * CrowdSpacing::kDepthWeight));
    }
  EXPECT_GT(closest, CrowdSpacing::kPersonalSpace * 0.5f) << "no two bodies on top of each other";
}

// Bare enemies (no body, no frames) placed by hand, to compare the grid's
// push with the walk over the whole list on many scenes quickly.
class CrowdGridTest : public EnemyFixture {
protected:
  EnemyActions& Place(zx::Vec3 at, zx::GameObject* parent = nullptr) {
    zx::GameObject& object = world().CreateObject("Bare" + std::to_string(bare_.size()), parent);
    object.transform().SetPosition(at);
    EnemyActions& enemy = object.AddComponent<EnemyActions>();
    bare_.push_back(&enemy);
    EnemyManager::AddEnemyToList(enemy);
    return enemy;
  }

  static bool SameBits(zx::Vec3 a, zx::Vec3 b) {
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
           std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
  }

  // Every placed enemy gets the same push from the grid as from the full walk.
  void ExpectPushesAsFullWalk(const char* what) {
    SCOPED_TRACE(what);
    for (const EnemyActions* enemy : bare_) {
      const zx::Vec3 grid = CrowdSpacing::Push(*enemy), walk = CrowdSpacing::PushByFullWalk(*enemy);
      EXPECT_TRUE(SameBits(grid, walk)) << enemy->gameObject().name() << ": grid (" << grid.x << ", " << grid.z
                                        << ") walk (" << walk.x << ", " << walk.z << ")";
    }
  }

  std::vector<EnemyActions*> bare_;
};

TEST_F(CrowdGridTest, RandomCrowdsPushAsTheFullWalkToTheBit) {
  struct Case {
    const char* what;
    float width, depth;  // the area the crowd stands on
    int count;
    float offsetX;
  };
  const Case cases[] = {
      {"a packed crowd", 3, 1.5f, 120, 0},
      {"a street of scattered bodies", 40, 6, 300, 0},
      {"a crowd far down the street", 4, 2, 80, 1.0e6f},
      {"a crowd across the origin", 2, 2, 60, -1},
      {"a long list with neighbours far apart in it", 600, 2, 1200, 0},
  };
  std::mt19937 random(7);
  for (const Case& c : cases) {
    EnemyManager::Clear();
    bare_.clear();
    std::uniform_real_distribution<float> x(c.offsetX - c.width / 2, c.offsetX + c.width / 2),
        z(-c.depth / 2, c.depth / 2);
    for (int i = 0; i < c.count; ++i) {
      EnemyActions& enemy = Place({x(random), 0, z(random)});
      // Some share a spot with an earlier one, some lie dead or are switched off.
      if (i % 9 == 4) enemy.transform().SetPosition(bare_[static_cast<std::size_t>(i / 2)]->transform().position());
      if (i % 11 == 3) enemy.isDead = true;
      if (i % 13 == 5) enemy.gameObject().SetActive(false);
    }
    CrowdGrid::Forget();  // the spots were shared after the enemies joined
    ExpectPushesAsFullWalk(c.what);
  }
}

TEST_F(CrowdGridTest, EdgeSpotsPushAsTheFullWalkToTheBit) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    std::vector<zx::Vec3> spots;
  };
  const float space = CrowdSpacing::kPersonalSpace, weight = CrowdSpacing::kDepthWeight;
  const float strip = space / 2 / weight;  // the grid's strips, in unweighted depth
  const Case cases[] = {
      {"just in and out of reach along the street",
       {{0, 0, 0}, {space, 0, 0}, {-space, 0, 0}, {std::nextafter(space, 0.0f), 0, 0},
        {-std::nextafter(space, 0.0f), 0, 0}, {std::nextafter(space, 2.0f), 0, 0}, {2 * space, 0, 0}}},
      {"on strip borders and just in and out of reach in depth",
       {{0, 0, 0}, {0, 0, strip}, {0, 0, -strip}, {0, 0, 2 * strip}, {0, 0, std::nextafter(2 * strip, 0.0f)},
        {0.1f, 0, -2 * strip}, {0.2f, 0, 3 * strip}, {0, 0, space / weight}, {0, 0, std::nextafter(space / weight, 0.0f)}}},
      {"many on one spot", {{1, 0, 1}, {1, 0, 1}, {1, 0, 1}, {1, 0, 1}, {1.00001f, 0, 1}}},
      {"signed zeros", {{0, 0, 0}, {-0.0f, 0, -0.0f}, {0, 0, -0.0f}}},
      {"far off and huge", {{3e38f, 0, 0}, {-3e38f, 0, 0}, {3e38f, 0, 3e38f}, {0, 0, 0}, {0.5f, 0, 0}}},
      {"not finite", {{inf, 0, 0}, {0, 0, nan}, {nan, 0, 0}, {0, 0, 0}, {0.3f, 0, 0}, {-inf, 0, inf}}},
  };
  for (const Case& c : cases) {
    EnemyManager::Clear();
    bare_.clear();
    for (const zx::Vec3 spot : c.spots) Place(spot);
    ExpectPushesAsFullWalk(c.what);
  }
}

TEST_F(CrowdGridTest, FollowsTheListAndTeleportsWithinAFrame) {
  EnemyActions& a = Place({0, 0, 0});
  EnemyActions& b = Place({0.5f, 0, 0});
  ExpectPushesAsFullWalk("built");
  // Each change below comes with no frame or physics step in between.
  b.transform().SetPosition({5, 0, 0});
  Place({5.3f, 0, 0});
  ExpectPushesAsFullWalk("one more joined");
  a.transform().SetPosition({4.8f, 0, 0});
  ExpectPushesAsFullWalk("the asking enemy was moved by hand");
  EnemyManager::RemoveEnemyFromList(b);
  ExpectPushesAsFullWalk("one left");
  EXPECT_EQ(CrowdSpacing::Push(b).x, CrowdSpacing::PushByFullWalk(b).x) << "an enemy off the list still asks";
}

TEST_F(CrowdGridTest, OnlyTheNearestFewPushAndNoLevelHasThatMany) {
  const std::size_t most = CrowdSpacing::kMostNeighbours;
  // Close ones on either side along the street, whose pushes have no part
  // in depth, and farther ones behind in depth that push to the front when
  // they count.
  auto crowd = [&](std::size_t farOnes, std::size_t closeOnes) {
    EnemyManager::Clear();
    bare_.clear();
    EnemyActions& self = Place({0, 0, 0});
    for (std::size_t i = 0; i < farOnes; ++i) Place({0.001f * static_cast<float>(i), 0, -0.5f});
    for (std::size_t i = 0; i < closeOnes; ++i)
      Place({(i % 2 ? -1.0f : 1.0f) * (0.2f + 0.01f * static_cast<float>(i)), 0, 0});
    return CrowdSpacing::Push(self);
  };
  const zx::Vec3 alone = crowd(0, most), crowded = crowd(20, most);
  EXPECT_TRUE(SameBits(alone, crowded)) << "beyond the nearest " << most << " nobody counts";
  EXPECT_EQ(crowded.z, 0);
  ExpectPushesAsFullWalk("crowded");
  EXPECT_GT(crowd(1, most - 1).z, 0) << "below the cap a farther one counts";
  // A close one that dies after the build gives its place to the next nearest.
  crowd(3, most);
  bare_[4]->isDead = true;
  EXPECT_GT(CrowdSpacing::Push(*bare_[0]).z, 0);
  ExpectPushesAsFullWalk("one of the nearest died");

  // A walker has at most a wave's other enemies near it.
  for (int number = 1; number <= LevelData::kLevelCount; ++number) {
    const LevelData& level = *LevelData::Get(number);
    for (std::size_t wave = 0; wave < level.waves.size(); ++wave)
      EXPECT_LE(static_cast<std::size_t>(level.EnemyCount(wave)), most) << "level " << number << " wave " << wave;
  }
}

// The grid notes at its build who takes space, and trusts that note without
// reading the enemies again until a death, a return to life or a switch in
// the hierarchy is counted. Each change below comes after the build and
// before the pushes, with no frame in between, in a crowd over the cap.
TEST_F(CrowdGridTest, ChangesOfWhoTakesSpaceSinceTheBuildAreSeen) {
  struct Scene {
    EnemyActions* self;
    EnemyActions* subject;  // the nearest neighbour, the one that changes
    EnemyActions* dead;     // one lying dead all along
    zx::GameObject* parent;
    zx::GameObject* offParent;  // switched off all along
  };
  struct Case {
    const char* what;
    void (*before)(Scene&);  // the subject's state at the build
    void (*change)(Scene&);
  };
  const Case cases[] = {
      {"a neighbour dies", [](Scene&) {}, [](Scene& s) { s.subject->isDead = true; }},
      {"a dead neighbour comes back", [](Scene& s) { s.subject->isDead = true; },
       [](Scene& s) { s.subject->isDead = false; }},
      {"a neighbour takes over a dead one's mark", [](Scene&) {}, [](Scene& s) { s.subject->isDead = s.dead->isDead; }},
      {"a neighbour is switched off", [](Scene&) {}, [](Scene& s) { s.subject->gameObject().SetActive(false); }},
      {"a switched-off neighbour is switched on", [](Scene& s) { s.subject->gameObject().SetActive(false); },
       [](Scene& s) { s.subject->gameObject().SetActive(true); }},
      {"a neighbour's parent is switched off", [](Scene&) {}, [](Scene& s) { s.parent->SetActive(false); }},
      {"a neighbour moves under a switched-off parent", [](Scene&) {},
       [](Scene& s) { s.subject->gameObject().SetParent(s.offParent); }},
      {"a neighbour leaves a switched-off parent", [](Scene& s) { s.subject->gameObject().SetParent(s.offParent); },
       [](Scene& s) { s.subject->gameObject().SetParent(nullptr); }},
  };
  // The change seen by the build it came after, and by the next build,
  // which the asking enemy's moving by a hair brings about.
  for (const bool rebuilt : {false, true})
    for (const Case& c : cases) {
      SCOPED_TRACE(rebuilt ? "built again after the change" : "the same build");
      EnemyManager::Clear();
      bare_.clear();
      Scene scene{};
      scene.parent = &world().CreateObject("Parent");
      scene.offParent = &world().CreateObject("OffParent");
      scene.offParent->SetActive(false);
      scene.self = &Place({0, 0, 0});
      scene.subject = &Place({0.1f, 0, 0.02f}, scene.parent);
      scene.dead = &Place({-0.12f, 0, 0});
      scene.dead->isDead = true;
      for (int i = 0; i < 12; ++i) {
        const float angle = 0.5f * static_cast<float>(i);
        Place({0.3f * std::cos(angle), 0, 0.15f * std::sin(angle)});
      }
      c.before(scene);
      CrowdGrid::Forget();
      (void)CrowdSpacing::Push(*scene.self);  // builds the grid with the state before
      const zx::Vec3 before = CrowdSpacing::PushByFullWalk(*scene.self);
      c.change(scene);
      EXPECT_FALSE(SameBits(before, CrowdSpacing::PushByFullWalk(*scene.self))) << c.what << ": the change counts";
      if (rebuilt) scene.self->transform().SetPosition({std::numeric_limits<float>::denorm_min(), 0, 0});
      ExpectPushesAsFullWalk(c.what);
    }
}

// Over the cap, the push must be that of the nearest few alone: chosen here
// by sorting every neighbour (distance, then list place), then weighed by the
// full walk with all the others lying dead, where no cap is reached. Packed
// crowds with shared spots and a ring of equal distances make ties at the
// last place.
TEST_F(CrowdGridTest, OverTheCapThePushIsThatOfTheNearestFewAlone) {
  const std::size_t most = CrowdSpacing::kMostNeighbours;
  const float space = CrowdSpacing::kPersonalSpace, weight = CrowdSpacing::kDepthWeight;
  std::mt19937 random(19);
  std::uniform_real_distribution<float> x(-0.8f, 0.8f), z(-0.4f, 0.4f);
  for (int scene = 0; scene < 6; ++scene) {
    SCOPED_TRACE(scene);
    EnemyManager::Clear();
    bare_.clear();
    for (int i = 0; i < 40; ++i) Place({x(random), 0, z(random)});
    for (int i = 0; i < 6; ++i) Place(bare_[static_cast<std::size_t>(i * 5)]->transform().position());
    for (const float side : {1.0f, -1.0f})
      for (int i = 0; i < 5; ++i) Place({side * 0.3f, 0, 0}), Place({0, 0, side * 0.3f / weight});
    // Ones whose distance is not a number come after every other.
    Place({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    Place({0.1f, 0, std::numeric_limits<float>::infinity()});
    if (scene % 2 == 1) bare_[3]->isDead = true;
    CrowdGrid::Forget();
    for (std::size_t self = 0; self < bare_.size(); ++self) {
      const zx::Vec3 here = bare_[self]->transform().position();
      struct Near {
        float distance;
        std::size_t index;
      };
      std::vector<Near> near;
      for (std::size_t other = 0; other < bare_.size(); ++other) {
        if (other == self || !CrowdSpacing::TakesSpace(*bare_[other])) continue;
        const zx::Vec3 there = bare_[other]->transform().position();
        const float distance = std::hypot(here.x - there.x, (here.z - there.z) * weight);
        if (distance < space) near.push_back({distance, other});
      }
      if (near.size() <= most) continue;
      std::sort(near.begin(), near.end(), [](const Near& a, const Near& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.index < b.index;
      });
      const zx::Vec3 capped = CrowdSpacing::Push(*bare_[self]);
      // Every other one but the nearest few lies down, those out of reach too.
      std::vector<EnemyActions*> laidDown;
      for (std::size_t other = 0; other < bare_.size(); ++other) {
        const bool nearest = std::any_of(near.begin(), near.begin() + static_cast<std::ptrdiff_t>(most),
                                         [&](const Near& n) { return n.index == other; });
        if (other != self && !nearest && CrowdSpacing::TakesSpace(*bare_[other])) laidDown.push_back(bare_[other]);
      }
      for (EnemyActions* enemy : laidDown) enemy->isDead = true;
      const zx::Vec3 fewAlone = CrowdSpacing::PushByFullWalk(*bare_[self]);
      for (EnemyActions* enemy : laidDown) enemy->isDead = false;
      EXPECT_TRUE(SameBits(capped, fewAlone)) << "enemy " << self << ": capped (" << capped.x << ", " << capped.z
                                              << ") the nearest alone (" << fewAlone.x << ", " << fewAlone.z << ")";
    }
  }
}

// The distance is taken as the float of the double root of the squared
// distance (already at hand in double); it must be what the float hypot gives.
TEST(CrowdDistanceTest, TheDoubleRootIsTheFloatHypot) {
  auto same = [](float x, float y) {
    const float root = static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
    const float hypot = std::hypot(x, y);
    return std::bit_cast<std::uint32_t>(root) == std::bit_cast<std::uint32_t>(hypot) ||
           (std::isnan(root) && std::isnan(hypot));
  };
  const float tiny = std::numeric_limits<float>::denorm_min(), least = std::numeric_limits<float>::min(),
              most = std::numeric_limits<float>::max(), nan = std::numeric_limits<float>::quiet_NaN();
  const float edges[] = {0.0f, -0.0f, tiny, least, 1e-20f, 1e-4f, 0.3f, 0.9f, std::nextafter(0.9f, 0.0f), 1, 3e19f,
                         1e30f, most, -most, nan};
  for (const float x : edges)
    for (const float y : edges) EXPECT_TRUE(same(x, y)) << x << ", " << y;
  std::mt19937 random(11);
  std::uniform_real_distribution<float> near(-1, 1);
  std::uniform_int_distribution<std::uint32_t> bits(0, 0x7f7fffffu);  // every finite non-negative float
  int differ = 0;
  for (int i = 0; i < 2'000'000; ++i) {
    differ += !same(near(random), near(random));
    differ += !same(std::bit_cast<float>(bits(random)), std::bit_cast<float>(bits(random)));
  }
  EXPECT_EQ(differ, 0);
}

TEST_F(CrowdSpacingTest, AFightPushesAsTheFullWalkEveryFrame) {
  SpawnHero({0, 0, 0});
  std::vector<EnemyAI*> crowd;
  for (int i = 0; i < 24; ++i)
    crowd.push_back(&SpawnEnemy("Thug" + std::to_string(i), {(i % 2 ? 1.0f : -1.0f) * (2 + 0.1f * i), 0, 0.05f * (i % 5)}));
  for (int frame = 0; frame < 120; ++frame) {
    Frames(1);
    for (const EnemyAI* enemy : crowd) {
      const zx::Vec3 grid = CrowdSpacing::Push(*enemy), walk = CrowdSpacing::PushByFullWalk(*enemy);
      ASSERT_EQ(std::bit_cast<std::uint32_t>(grid.x), std::bit_cast<std::uint32_t>(walk.x)) << "frame " << frame;
      ASSERT_EQ(std::bit_cast<std::uint32_t>(grid.z), std::bit_cast<std::uint32_t>(walk.z)) << "frame " << frame;
    }
  }
}

}  // namespace
}  // namespace combattest
