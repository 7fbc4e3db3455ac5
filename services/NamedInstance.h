#pragma once
#include <optional>
#include <span>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Value.h"

// Reaches the live instance of a class by its registered name (World::FindInstance). The
// services use it for the parts of the game they must not depend on (menus,
// level flow, pages) and for services that a build may not contain: a class
// that is not registered, or has no live instance, is simply absent.
class NamedInstance {
public:
  NamedInstance() = delete;

  // The class's live instance (its static instance, else its live component), or null.
  static zx::Component* Find(const std::string& className);
  // Calls `method` by name on the instance. False when the instance is
  // absent; an instance without that operation, or a call whose arguments
  // do not fit, is logged and also answers false.
  static bool Call(const std::string& className, const std::string& method, std::span<const zx::Value> args = {});
  static bool Call(const std::string& className, const std::string& method, const zx::Value& arg);
  // The value of a field of the instance, or none when absent.
  static std::optional<zx::Value> Field(const std::string& className, const std::string& field);
};
