// Health packs and weapons lying in the level, and how weapons wear out.
#include <gtest/gtest.h>

#include <string>

#include "combat/HealthPickup.h"
#include "combat/PlayerCombat.h"
#include "combat/UnitState.h"
#include "combat/WeaponPickup.h"
#include "platform/core/Records.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "scenes/levels/PropFactory.h"
#include "scenes/levels/WeaponCatalog.h"
#include "tests/combat/EnemyFixture.h"

namespace combattest {
namespace {

// Puts health packs and weapons near the hero, runs frames and reads the outcome from the hero's
// components, the log and the recorded sounds and effects. A weapon takes two steps, an offer in
// itemInRange and a punch that collects it, while a pack acts as soon as the hero is close. The
// wear tests skip both steps and load the weapon through Equip. Objects that may vanish are
// watched through an ObjectRef, which turns false once its object is destroyed.
class PickupTest : public EnemyFixture {
protected:
  PickupTest() {
    PropFactory::RegisterTemplates();
    SpawnHero({0, 0, 0});
    Seconds(0.2);
    // Left faces +x, the side on which the weapon test later places its thug.
    combat().currentDirection = DIRECTION::Left;
  }
  PlayerCombat& combat() { return *hero->GetComponent<PlayerCombat>(); }
  HealthSystem& health() { return HealthOf(*hero); }
  void Punch() {
    zx::Input::QueueKeyPress("z");
    Frames(1);
  }
  const Weapon* Held() { return combat().GetCurrentWeapon(); }
  // A weapon in the hero's hands, as if picked up.
  void Equip(int timesToUse, DEGENERATETYPE wear) {
    // A copy, so changing its uses and wear leaves the catalog's entry as it is for other tests.
    Weapon w = WeaponCatalog::Get("Pipe");
    w.timesToUse = timesToUse;
    w.degenerateType = wear;
    combat().OnLoadWeapon(w);
  }
};

TEST_F(PickupTest, AWeaponInReachIsOfferedAndAPunchPicksItUp) {
  zx::GameObject& item = PropFactory::WeaponPickup(world(), nullptr, "Pipe", {0.5f, 0, 0});
  const zx::ObjectRef itemRef = &item;
  Frames(2);
  EXPECT_EQ(combat().itemInRange.get(), &item);
  // Two frames have run in reach but only one message is logged: the offer is made on entering,
  // not on each frame.
  EXPECT_EQ(LogCount("Interactwithitme"), 1);
  Punch();
  EXPECT_EQ(hero->GetComponent<UnitState>()->currentState, UNITSTATE::PICKUPITEM);
  // The state changes on the press, but the weapon is looked for only after the pickup has had
  // time to finish.
  Seconds(0.3);
  ASSERT_NE(Held(), nullptr);
  EXPECT_EQ(Held()->weaponName, "Pipe");
  // The weapon's damage must name the hero as its inflictor, so that its hits count as his.
  EXPECT_EQ(Held()->damageObject.inflictor.get(), hero);
  EXPECT_EQ(LogCount("Loading Prefab"), 1);
  EXPECT_EQ(zx::Records::Count("sound", "WeaponPickup"), 1);
  EXPECT_EQ(zx::Records::Count("vfx", "PickupEffect"), 1);
  EXPECT_FALSE(itemRef) << "the pickup is gone";
  EXPECT_FALSE(combat().itemInRange);
  EXPECT_NE(world().Find("PipeHand"), nullptr) << "the hand model";
}

TEST_F(PickupTest, WalkingAwayWithdrawsTheOffer) {
  PropFactory::WeaponPickup(world(), nullptr, "Bat", {0.5f, 0, 0});
  Frames(2);
  ASSERT_TRUE(combat().itemInRange);
  // Now 3.5 away from the bat. An offer that stayed would turn the next punch into a pickup from
  // afar.
  hero->transform().SetPosition({-3, 0, 0});
  Frames(2);
  EXPECT_FALSE(combat().itemInRange);
}

TEST_F(PickupTest, APickupWithoutAWeaponIsReportedAndNeverOffered) {
  PropFactory::WeaponPickup(world(), nullptr, "", {0.5f, 0, 0});
  Frames(2);
  EXPECT_EQ(LogCount("No weapon assigned to the pickup EmptyPickup"), 1);
  EXPECT_FALSE(combat().itemInRange);
  Punch();
  EXPECT_EQ(hero->GetComponent<UnitState>()->currentState, UNITSTATE::PUNCH) << "the punch stays a punch";
}

TEST_F(PickupTest, AWeaponForOneUseBreaksAfterItsFirstSwing) {
  Equip(1, DEGENERATETYPE::DEGENERATEONUSE);
  Punch();
  EXPECT_EQ(hero->GetComponent<UnitState>()->currentState, UNITSTATE::USEWEAPON);
  // The use is counted when the swing starts, so the weapon is still held with 0 uses left; it
  // breaks only once the swing is over.
  EXPECT_EQ(Held()->timesToUse, 0);
  Seconds(0.6);
  EXPECT_EQ(Held(), nullptr);
  EXPECT_NE(world().Find("PipeBroken"), nullptr) << "its remains lie where the hand was";
  EXPECT_EQ(zx::Records::Count("sound", "PipeBreak"), 1);
}

TEST_F(PickupTest, AWeaponThatWearsByHitsKeepsItsUsesWhenItMisses) {
  Equip(2, DEGENERATETYPE::DEGENERATEONHIT);
  Punch();
  Seconds(0.6);
  ASSERT_NE(Held(), nullptr);
  EXPECT_EQ(Held()->timesToUse, 2);
  // Spawned after the first swing, which therefore had nothing to hit and left the uses at 2. The
  // second swing lands and takes one.
  EnemyAI& thug = SpawnEnemy("Thug", {0.9f, 0, 0});
  Frames(1);
  Punch();
  Seconds(0.6);
  ASSERT_NE(Held(), nullptr);
  EXPECT_EQ(Held()->timesToUse, 1);
  // The thug starts with 14 and the pipe takes 5, leaving 9.
  EXPECT_EQ(HealthOf(thug.gameObject()).CurrentHp, 14 - 5);
  EXPECT_EQ(Held()->damageObject.hitSFX, "PipeBreak") << "its last hit sounds like breaking";
}

struct HealCase {
  int hp, restore, expected;
};

class HealthPackTest : public PickupTest, public ::testing::WithParamInterface<HealCase> {};

TEST_P(HealthPackTest, APackHealsUpToTheMaximumAndIsUsedUp) {
  const HealCase c = GetParam();
  health().CurrentHp = c.hp;
  const zx::ObjectRef pack = &PropFactory::HealthPack(world(), nullptr, {0.5f, 0, 0}, c.restore);
  Frames(2);
  EXPECT_EQ(health().CurrentHp, c.expected);
  EXPECT_FALSE(pack);
  EXPECT_EQ(zx::Records::Count("sound", "HealthPickup"), 1);
}

// 15 + 10 is capped at 20, 5 + 10 gives 15, and 19 + 1 just reaches the maximum. A hero already at
// 20 gains nothing, yet the pack is still used up.
INSTANTIATE_TEST_SUITE_P(Packs, HealthPackTest,
                         ::testing::Values(HealCase{15, 10, 20}, HealCase{5, 10, 15}, HealCase{20, 10, 20},
                                           HealCase{19, 1, 20}));

TEST_F(PickupTest, APackOutOfReachWaits) {
  health().CurrentHp = 10;
  const zx::ObjectRef pack = &PropFactory::HealthPack(world(), nullptr, {3, 0, 0});
  Frames(2);
  EXPECT_EQ(health().CurrentHp, 10);
  EXPECT_TRUE(pack);
}

TEST_F(PickupTest, AHeroWithoutHealthIsReportedOnce) {
  zx::GameObject& stranger = world().CreateObject("Stranger");
  // The tag makes the stranger count as a player, but it has no HealthSystem. The real hero is 10
  // away, so only the stranger is near the pack.
  stranger.tag = "Player";
  stranger.transform().localPosition = {10, 0, 0};
  const zx::ObjectRef pack = &PropFactory::HealthPack(world(), nullptr, {10.3f, 0, 0});
  Frames(4);
  // Four frames in reach give one message, and the pack stays for someone it can heal.
  EXPECT_EQ(LogCount("No HealthSystem component found on Stranger"), 1);
  EXPECT_TRUE(pack);
}

}  // namespace
}  // namespace combattest
