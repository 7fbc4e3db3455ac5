/*
 * Flips the light from its own current state, with no flag kept here that could drift from it.
 */
#include "level/MyLightOff.h"

#include "platform/core/ClassDB.h"
#include "platform/input/Input.h"
#include "platform/render/Light.h"

void MyLightOff::Update() {
  if (!zx::Input::GetKeyDown(kToggleKey)) return;
  if (zx::Light* light = myLight.get()) light->SetEnabled(!light->enabled());
}

ZX_REGISTER(MyLightOff) { ZX_FIELD(MyLightOff, myLight); }
