// The "InGame" scene, opened by the menu: the level and hero chosen in the
// profile, with its waves, props and the fight's screens.
#include "platform/core/SceneRegistry.h"
#include "scenes/levels/LevelBuilder.h"

namespace {

void BuildInGameScene(zx::World& world) { LevelBuilder::BuildFromProfile(world, "InGame"); }

}  // namespace

ZX_SCENE("InGame", BuildInGameScene);
