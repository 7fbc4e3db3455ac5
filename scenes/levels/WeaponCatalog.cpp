/*
 * Builds a fresh Weapon on each request: the kind's name picks a builder, which sets wear and
 * sounds and takes its blow from one shared helper, so both weapons have equal reach and timing.
 */
#include "scenes/levels/WeaponCatalog.h"

#include "platform/core/Log.h"

namespace {
DamageObject Swing(int damage, std::string hitSFX) {
  DamageObject d;
  // The hero's weapon clip calls CheckForHit at its impact.
  d.animTrigger = "UseWeapon";
  d.damage = damage;
  d.duration = 0.5f;
  d.CollSize = 1.2f;
  d.collDistance = 0.9f;
  d.collHeight = 1.1f;
  d.hitSFX = std::move(hitSFX);
  return d;
}

Weapon Pipe() {
  Weapon w;
  w.weaponName = "Pipe";
  w.playerHandPrefab = "PipeHand";
  w.WeaponEndState = "PipeBroken";
  w.timesToUse = 3;
  w.degenerateType = DEGENERATETYPE::DEGENERATEONHIT;
  w.damageObject = Swing(5, "PipeHit");
  w.useSound = "WeaponSwing";
  w.breakSound = "PipeBreak";
  return w;
}

Weapon Bat() {
  Weapon w;
  w.weaponName = "Bat";
  w.playerHandPrefab = "BatHand";
  w.WeaponEndState = "BatBroken";
  w.timesToUse = 4;
  w.degenerateType = DEGENERATETYPE::DEGENERATEONUSE;
  w.damageObject = Swing(4, "BatHit");
  // Must follow the assignment above, which replaces the whole damageObject.
  w.damageObject.knockDown = true;
  w.useSound = "WeaponSwing";
  w.breakSound = "BatBreak";
  return w;
}
}  // namespace

// Keep these names in step with the branches of Get.
bool WeaponCatalog::Has(const std::string& kind) { return kind == "Pipe" || kind == "Bat"; }

Weapon WeaponCatalog::Get(const std::string& kind) {
  if (kind == "Bat") return Bat();
  // Matching is exact, so "pipe" is logged too, yet still yields a Pipe.
  if (kind != "Pipe") zx::Log::Write("No weapon " + kind + "; a Pipe lies there instead");
  return Pipe();
}
