// The "SignInPage" scene, opened by the splash: privacy acceptance, then
// sign-in or playing as a guest. Its pages are added to the builder below.
#include "platform/core/SceneRegistry.h"
#include "scenes/SceneWidgets.h"

namespace {

void BuildSignInPageScene(zx::World& world) { CreateTitledCanvas(world, "SignInCanvas", "Sign In"); }

}  // namespace

ZX_SCENE("SignInPage", BuildSignInPageScene);
