// The "InGame" scene, opened by the menu: a level run by the game manager.
// Its content is added to the builder below.
#include "platform/core/SceneRegistry.h"
#include "scenes/SceneWidgets.h"

namespace {

void BuildInGameScene(zx::World& world) { CreateTitledCanvas(world, "InGameCanvas", "In Game"); }

}  // namespace

ZX_SCENE("InGame", BuildInGameScene);
