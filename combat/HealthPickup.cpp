/*
 * Gathers the objects tagged "Player" when the level starts, then after each frame's updates looks
 * for the first of them within pickUpRange that has a HealthSystem. That one gets RestoreHP, the
 * sound and effect play where the pack stood, and the pack destroys itself.
 */
#include "combat/HealthPickup.h"

#include <algorithm>

#include "combat/HealthSystem.h"
#include "platform/audio/Sound.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/effects/Effects.h"

void HealthPickup::Start() {
  Players.clear();
  for (zx::GameObject* hero : gameObject().world().FindGameObjectsWithTag("Player")) Players.emplace_back(hero);
}

void HealthPickup::LateUpdate() {
  if (used_) return;
  const zx::Vec3 here = transform().position();
  for (const zx::ObjectRef& ref : Players) {
    zx::GameObject* hero = ref.get();
    if (!hero || zx::Vec3::Distance(hero->transform().position(), here) > pickUpRange) continue;
    HealthSystem* health = hero->GetComponent<HealthSystem>();
    if (!health) {
      // A hero without health does not use up the pack. It is logged once, though this test runs
      // on every frame it stands in range.
      if (std::find(reported_.begin(), reported_.end(), ref) == reported_.end()) {
        zx::Log::Write("No HealthSystem component found on " + hero->name());
        reported_.push_back(ref);
      }
      continue;
    }
    health->AddHealth(RestoreHP);
    used_ = true;
    zx::Sound::PlayClipAtPoint(pickupSFX, here);
    zx::Effects::ShowEffect(pickupEffect, here);
    gameObject().world().Destroy(gameObject());
    return;
  }
}

ZX_REGISTER(HealthPickup) {
  ZX_FIELD(HealthPickup, RestoreHP);
  ZX_FIELD(HealthPickup, pickupSFX);
  ZX_FIELD(HealthPickup, pickupEffect);
  ZX_FIELD(HealthPickup, pickUpRange);
  ZX_FIELD(HealthPickup, Players);
}
