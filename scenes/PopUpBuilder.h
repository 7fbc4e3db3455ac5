#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

class PopUpManager;

// Adds the message popup to a scene, hidden (scale 0), over the other
// widgets of `canvas`; without a canvas it gets one of its own on top. The
// ok and no buttons close it; the yes and retry buttons are bound by each
// message.
PopUpManager& BuildPopUp(zx::World& world, zx::GameObject* canvas);
