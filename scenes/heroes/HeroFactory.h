#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"

// Builds hero `heroNumber` (1 to 9; another number gives hero 1) standing at
// `position`: the object tagged and layered "Player" with its body, capsule,
// animator, unit state, health, movement, combat and sprite. The level scene
// places it; the fight's input manager and screens come from
// BuildFightInterface.
zx::GameObject& BuildHero(zx::World& world, int heroNumber, zx::Vec3 position);
