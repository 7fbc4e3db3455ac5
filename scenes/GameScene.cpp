// The "Game" scene, opened by the older menu: the same level as "InGame".
#include "platform/core/SceneRegistry.h"
#include "scenes/levels/LevelBuilder.h"

namespace {

void BuildGameScene(zx::World& world) { LevelBuilder::BuildFromProfile(world, "Game"); }

}  // namespace

ZX_SCENE("Game", BuildGameScene);
