#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "scenes/enemies/EnemyType.h"

// Builds an enemy of `type` named `name` standing at `position`: the object
// on the "Enemy" layer with its body, capsule, animator, health and bar,
// EnemyAI configured from the type, and its sprite.
zx::GameObject& BuildEnemy(zx::World& world, const EnemyType& type, const std::string& name, zx::Vec3 position);
