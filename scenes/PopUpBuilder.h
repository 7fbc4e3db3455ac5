#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

class PopUpManager;

// Adds the message popup to a scene, hidden (scale 0), over the other
// widgets of `canvas`; without a canvas it gets one of its own on top. The
// ok and no buttons close it; the yes and retry buttons are bound by each
// message.
PopUpManager& BuildPopUp(zx::World& world, zx::GameObject* canvas);

class VideoPopUp;

// Adds the hero video offer to `canvas`, hidden (scale 0): the message names
// the videos the menu requires, taken from `videosPerHero` (by hero number).
VideoPopUp& BuildVideoPopUp(zx::World& world, zx::GameObject& canvas, const std::vector<int>& videosPerHero);
