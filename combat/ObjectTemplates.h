#pragma once
#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"

// Template objects of the fight by name (a weapon's hand model, its broken
// remains): scene content registers a builder per name, and code creates
// copies. A name without a builder gives a bare object of that name, so a
// missing template never stops the fight.
class ObjectTemplates {
public:
  // Builds the template's object (named as the caller likes) under `parent`.
  using Builder = std::function<zx::GameObject&(zx::World& world, zx::GameObject* parent)>;

  static void Register(const std::string& name, Builder builder);
  static bool Has(const std::string& name);
  // A copy of the template at world `position` under `parent` (a root when null).
  static zx::GameObject& Create(zx::World& world, const std::string& name, zx::GameObject* parent, zx::Vec3 position);
};
