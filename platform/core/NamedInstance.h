#pragma once
#include <optional>
#include <span>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Value.h"

namespace zx {

// Calls the live instance of a class by its registered name (its static
// instance, else its only live component; World::FindInstance).
//
// This is how a folder reaches code it must not include: a folder below
// (the fight, the services) calling into one built on top of it (the level
// flow, the menus), or into a service a build may leave out. A class that is
// not registered, or has no live instance right now, is simply absent and the
// call is skipped. Where the folder graph lets you include the class, include
// it and call it directly instead: the compiler then checks the call.
class NamedInstance {
public:
  NamedInstance() = delete;

  // The class's live instance, or null.
  static Component* Find(const std::string& className);
  static bool Exists(const std::string& className) { return Find(className) != nullptr; }
  // Calls `method` by name on the instance. False when the instance is
  // absent; an instance without that operation, or a call whose arguments
  // do not fit, is logged and also answers false.
  static bool Call(const std::string& className, const std::string& method, std::span<const Value> args = {});
  static bool Call(const std::string& className, const std::string& method, const Value& arg);
  // The value of a registered field of the instance, or none when absent.
  static std::optional<Value> Field(const std::string& className, const std::string& field);
  // Writes a registered field of the instance. False when the instance is
  // absent; a field that is missing, read-only or refuses the value is
  // logged and also answers false.
  static bool SetField(const std::string& className, const std::string& field, const Value& value);
};

}  // namespace zx
