/*
 * Offers a weapon to nearby heroes and hands it over once. Start collects the heroes, LateUpdate
 * offers or withdraws the item by distance, and OnPickup gives the weapon away and destroys the
 * pickup. `playerinRange` holds the one hero who has the offer, and `taken_` ends all offers.
 */
#include "combat/WeaponPickup.h"

#include "combat/PlayerCombat.h"
#include "platform/audio/Sound.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Messaging.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/effects/Effects.h"

void WeaponPickup::Start() {
  Players.clear();
  for (zx::GameObject* hero : gameObject().world().FindGameObjectsWithTag("Player")) Players.emplace_back(hero);
  if (!weapon) zx::Log::Write("No weapon assigned to the pickup " + gameObject().name());
}

void WeaponPickup::LateUpdate() {
  if (!weapon || taken_) return;
  const zx::Vec3 here = transform().position();
  for (const zx::ObjectRef& ref : Players) {
    zx::GameObject* hero = ref.get();
    if (!hero) continue;
    const bool inRange = zx::Vec3::Distance(hero->transform().position(), here) <= pickUpRange;
    // One hero holds the offer at a time; a second one in range gets it only after the first has
    // left.
    if (inRange && !playerinRange) {
      Offer(*hero);
    } else if (!inRange && playerinRange.get() == hero) {
      Withdraw(*hero);
    }
  }
}

void WeaponPickup::Offer(zx::GameObject& hero) {
  playerinRange = &hero;
  zx::SendMessage(hero, "ItemInRange", zx::Value(gameObject().id()));
}

void WeaponPickup::Withdraw(zx::GameObject& hero) {
  zx::SendMessage(hero, "ItemOutOfRange", zx::Value(gameObject().id()));
  playerinRange.reset();
}

void WeaponPickup::OnPickup(zx::GameObject* hero) {
  if (!hero || !weapon || taken_) return;
  PlayerCombat* combat = hero->GetComponent<PlayerCombat>();
  if (!combat) {
    zx::Log::Write("No PlayerCombat component found on " + hero->name());
    return;
  }
  // Set before the effects and messages, so a repeated pickup hands out nothing.
  taken_ = true;
  zx::Effects::ShowEffect(pickupEffect, transform().position());
  if (!SFX.empty()) zx::Sound::PlayClipAtPoint(SFX, transform().position());
  // The hero sets itself as the inflictor and creates the hand model.
  combat->OnLoadWeapon(*weapon);
  // The hero is told the item is out of reach while the object and its id still exist, hence
  // before Destroy.
  Withdraw(*hero);
  gameObject().world().Destroy(gameObject());
}

ZX_REGISTER(WeaponPickup) {
  c.property("weapon", [](WeaponPickup& p) { return p.weapon ? p.weapon->weaponName : std::string(); });
  ZX_FIELD(WeaponPickup, SFX);
  ZX_FIELD(WeaponPickup, pickupEffect);
  ZX_FIELD(WeaponPickup, pickUpRange);
  ZX_FIELD(WeaponPickup, Players);
  ZX_FIELD(WeaponPickup, playerinRange);
  ZX_METHOD(WeaponPickup, OnPickup);
}
