/*
 * Builds a playable hero from its catalog profile. BuildHero looks the profile up, creates the
 * object and adds the components, copying into each the numbers it needs; ConfigureCombat does
 * this for the attacks. The weapon bone and the combat component must both exist before they are
 * linked, and the looks come last because they are given the combat component.
 */
#include "scenes/heroes/HeroFactory.h"

#include "combat/HealthSystem.h"
#include "combat/PlayerCombat.h"
#include "combat/PlayerMovement.h"
#include "combat/UnitState.h"
#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "platform/physics/Layers.h"
#include "scenes/UnitFigure.h"
#include "scenes/heroes/HeroAnimation.h"
#include "scenes/heroes/HeroCatalog.h"

namespace {
// The body has this height for every hero; the height in the profile's look, 1.95 for Brutus, does
// not change it.
constexpr float kHeroHeight = 1.8f;
// The hero looks towards local -x (facing Right at yaw 0).
constexpr zx::Vec3 kWeaponBonePosition{-0.45f, 1.1f, 0};

void ConfigureCombat(PlayerCombat& combat, const HeroProfile& profile, zx::GameObject& weaponBone) {
  combat.weaponBone = &weaponBone;
  // Blows are appended in chain order, so the combo lists must be empty beforehand.
  for (const UnitAttack& punch : profile.punches) combat.PunchCombo.push_back(punch.Record());
  for (const UnitAttack& kick : profile.kicks) combat.KickCombo.push_back(kick.Record());
  combat.JumpKickData = profile.jumpKick.Record();
  // Passing true marks the two ground blows as ground attacks in their records; the other attacks
  // leave that argument out.
  combat.GroundPunchData = profile.groundPunch.Record(true);
  combat.GroundKickData = profile.groundKick.Record(true);
  combat.knockdownVoiceSFX = "KnockDownVoice";
  combat.hitVoiceSFX = "HitVoice";
  combat.DeathVoiceSFX = "DeathVoice";
  combat.defenceHitSFX = "DefendHit";
}
}  // namespace

zx::GameObject& BuildHero(zx::World& world, int heroNumber, zx::Vec3 position) {
  const HeroProfile& profile = HeroCatalog::Get(heroNumber);
  zx::World::Batch batch(world);
  zx::GameObject& hero = world.CreateObject("Player");
  hero.tag = "Player";
  hero.layer = zx::Layers::NameToLayer("Player");
  hero.transform().SetPosition(position);
  UnitFigure::AddBody(hero, kHeroHeight);
  hero.AddComponent<zx::Animator>().controller = HeroAnimation::BuildController(profile);
  hero.AddComponent<UnitState>();
  auto& health = hero.AddComponent<HealthSystem>();
  health.MaxHp = health.CurrentHp = profile.maxHp;
  auto& movement = hero.AddComponent<PlayerMovement>();
  movement.walkSpeed = profile.walkSpeed;
  movement.JumpForce = profile.jumpForce;
  movement.jumpUpVoice = "JumpVoice";
  // As a child of the hero, the bone moves and turns with it, so its offset is needed only once.
  zx::GameObject& weaponBone = world.CreateObject("WeaponBone", &hero);
  weaponBone.transform().localPosition = kWeaponBonePosition;
  auto& combat = hero.AddComponent<PlayerCombat>();
  ConfigureCombat(combat, profile, weaponBone);
  UnitFigure::AddLooks(hero, profile.look, &combat);
  return hero;
}
