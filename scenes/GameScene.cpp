// The "Game" scene, opened by the older menu: the same level as "InGame",
// whose ways home lead back to that menu ("MenuOld").
#include "level/GameManager.h"
#include "platform/core/SceneRegistry.h"
#include "profile/MenuVariant.h"
#include "scenes/levels/LevelBuilder.h"

namespace {

void BuildGameScene(zx::World& world) {
  const LevelBuilder::Built built = LevelBuilder::BuildFromProfile(world, "Game");
  if (built.gameManager) built.gameManager->menuScene = MenuVariant::kLegacyMenuScene;
}

}  // namespace

ZX_SCENE("Game", BuildGameScene);
