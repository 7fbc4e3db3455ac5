// The "Game" scene, opened by the older menu: a level run by the game
// manager. Its content is added to the builder below.
#include "platform/core/SceneRegistry.h"
#include "scenes/SceneWidgets.h"

namespace {

void BuildGameScene(zx::World& world) { CreateTitledCanvas(world, "GameCanvas", "Game"); }

}  // namespace

ZX_SCENE("Game", BuildGameScene);
