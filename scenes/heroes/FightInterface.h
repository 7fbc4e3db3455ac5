#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

// The fight's input and screens for a level scene: the input manager, the
// screen manager with the screens "HUD" (the hero's health bar and the pause
// button), "TouchScreenControls" (joystick and the punch, kick, jump and
// defend buttons; shown by the input manager on its first frame) and
// "GameOver", and the screen fader. `hero` (may be null) feeds the HUD's bar.
void BuildFightInterface(zx::World& world, zx::GameObject* hero);
