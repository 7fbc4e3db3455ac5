/*
 * Keeps one table of builders by name and creates objects from it, falling back to a bare object.
 */
#include "combat/ObjectTemplates.h"

#include <map>

namespace {
// Built on first use, so that a Register call made during static initialisation finds the table
// ready.
std::map<std::string, ObjectTemplates::Builder>& Builders() {
  static std::map<std::string, ObjectTemplates::Builder> builders;
  return builders;
}
}  // namespace

void ObjectTemplates::Register(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }

bool ObjectTemplates::Has(const std::string& name) { return Builders().count(name) > 0; }

zx::GameObject& ObjectTemplates::Create(zx::World& world, const std::string& name, zx::GameObject* parent,
                                        zx::Vec3 position) {
  const auto it = Builders().find(name);
  zx::GameObject& object = it != Builders().end() && it->second ? it->second(world, parent)
                                                                 : world.CreateObject(name, parent);
  // Set after building, so it overrides any position the builder chose.
  object.transform().SetPosition(position);
  return object;
}
