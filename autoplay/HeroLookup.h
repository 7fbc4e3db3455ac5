#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ids.h"
#include "platform/core/World.h"

namespace autoplay {

// The level's hero for the bot, looked up by its "Player" tag once and then
// kept by handle. The bot asks for the hero every frame; walking the whole
// scene each time cost it about a sixth of its run on a dressed street.
class HeroLookup {
public:
  // The same object zx::World::FindWithTag("Player") answers while the level has
  // one hero: the kept one while it lives, is active and keeps its tag.
  zx::GameObject* Find(const zx::World& world);

private:
  zx::ObjectId kept_;
};

}  // namespace autoplay
