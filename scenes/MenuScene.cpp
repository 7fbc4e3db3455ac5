// The "Menu" scene, opened by the splash, the sign-in scene and the level
// flow. Its pages are added to the builder below.
#include "platform/core/SceneRegistry.h"
#include "scenes/SceneWidgets.h"

namespace {

void BuildMenuScene(zx::World& world) { CreateTitledCanvas(world, "MenuCanvas", "Menu"); }

}  // namespace

ZX_SCENE("Menu", BuildMenuScene);
