/*
 * Returns the hero from a kept handle while it stays active and tagged, else searches by tag and
 * keeps the result.
 */
#include "autoplay/HeroLookup.h"

#include <string>

namespace autoplay {

zx::GameObject* HeroLookup::Find(const zx::World& world) {
  static const std::string kTag = "Player";
  zx::GameObject* hero = world.Resolve(kept_);
  if (hero && !hero->IsDestroyed() && hero->activeInHierarchy() && hero->tag == kTag) return hero;
  hero = world.FindWithTag(kTag);
  kept_ = hero ? hero->id() : zx::ObjectId{};
  return hero;
}

}  // namespace autoplay
