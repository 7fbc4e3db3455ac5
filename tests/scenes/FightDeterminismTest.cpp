// The same fight with the same seed plays the same, second by second.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "combat/EnemyActions.h"
#include "combat/HealthSystem.h"
#include "combat/UnitState.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/driver/Driver.h"
#include "platform/physics/PhysicsSystem.h"
#include "tests/support/QuietOptions.h"
#include "tests/scenes/LevelBot.h"

namespace scenetest {
namespace {

// FNV-1a over 64 bits. The result depends on order as well as values, so two runs must also list
// their units in the same order to agree.
class StateHash {
public:
  void Add(std::uint64_t value) {
    for (int i = 0; i < 8; ++i) {
      hash_ ^= (value >> (8 * i)) & 0xff;
      hash_ *= 1099511628211ull;
    }
  }
  // Takes the exact bits without rounding, so even the smallest drift in a position changes the
  // hash.
  void Add(float value) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }
  void Add(const std::string& text) {
    // The step through unsigned char keeps characters above 127 from being sign-extended on
    // platforms where char is signed.
    for (char c : text) Add(static_cast<std::uint64_t>(static_cast<unsigned char>(c)));
  }
  std::uint64_t value() const { return hash_; }

private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

// Positions, health and states of every unit of the level.
std::uint64_t HashUnits(const zx::World& world) {
  StateHash hash;
  for (const zx::GameObject* object : world.AllObjects(true)) {
    const auto* enemy = object->GetComponent<EnemyActions>();
    const auto* unit = object->GetComponent<UnitState>();
    // Scenery and other objects are left out; a unit is anything with an enemy's actions or a unit
    // state.
    if (!enemy && !unit) continue;
    hash.Add(object->name());
    const zx::Vec3 p = object->transform().position();
    hash.Add(p.x), hash.Add(p.y), hash.Add(p.z);
    if (const auto* health = object->GetComponent<HealthSystem>()) hash.Add(static_cast<std::uint64_t>(health->CurrentHp));
    // An object that has both components counts with its enemy state.
    hash.Add(static_cast<std::uint64_t>(enemy ? static_cast<int>(enemy->enemyState) : static_cast<int>(unit->currentState)));
  }
  return hash.value();
}

// Level 3 played by the scripted player for 30 s; a hash after every second.
// `scan`: the physics scans every collider instead of its per-layer lists.
std::vector<std::uint64_t> PlayRecorded(std::uint64_t seed, bool scan = false) {
  // The driver is given a way to make its engine, not an engine, and the seed goes in there.
  zx::Driver driver([seed] { return std::make_unique<zx::Engine>(zx::testsupport::QuietOptions(seed)); });
  const auto run = [&](const std::string& line) { return driver.Execute(line); };
  // The level is chosen before the scene is loaded, so that the load finds it.
  run("setpref int Level 3");
  run("load InGame");
  // Looked up after the load and set before the first step, so the whole fight runs with one kind
  // of search.
  if (zx::PhysicsSystem* physics = zx::PhysicsSystem::Find()) physics->bruteForce = scan;
  LevelBot bot(run);
  std::vector<std::uint64_t> hashes;
  for (int second = 0; second < 30; ++second) {
    // Ten steps of 0.1 s make the second after which a hash is taken, 30 hashes in all.
    for (int step = 0; step < 10; ++step) bot.Step(0.1);
    hashes.push_back(HashUnits(driver.engine()->world()));
  }
  return hashes;
}

TEST(FightDeterminism, TheSameSeedReplaysTheSameFight) {
  const std::vector<std::uint64_t> first = PlayRecorded(11);
  const std::vector<std::uint64_t> second = PlayRecorded(11);
  ASSERT_EQ(first.size(), second.size());
  // Stops at the first second that differs, which tells when the runs parted: index 0 reads "after
  // 1 s".
  for (std::size_t s = 0; s < first.size(); ++s) ASSERT_EQ(first[s], second[s]) << "after " << s + 1 << " s";
  // A fight that stood still would also replay perfectly, so the units must have changed between
  // the first second and the last.
  EXPECT_NE(first.front(), first.back()) << "the fight moved on";
}

TEST(FightDeterminism, ThePhysicsListsReplayTheFightOfAFullScan) {
  // Both runs use seed 11, so a difference can come only from how colliders are searched.
  const std::vector<std::uint64_t> scanned = PlayRecorded(11, true);
  const std::vector<std::uint64_t> layered = PlayRecorded(11);
  ASSERT_EQ(scanned.size(), layered.size());
  for (std::size_t s = 0; s < scanned.size(); ++s) ASSERT_EQ(scanned[s], layered[s]) << "after " << s + 1 << " s";
}

TEST(FightDeterminism, AnotherSeedFightsDifferently) {
  // Compares the whole series; one differing second is enough.
  EXPECT_NE(PlayRecorded(11), PlayRecorded(12));
}

}  // namespace
}  // namespace scenetest
