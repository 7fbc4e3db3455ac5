/*
 * Forwards the fight's calls to whichever component className names at that moment, looking it up
 * afresh each time, so no pointer is kept here.
 */
#include "combat/GameManagerLink.h"

#include "platform/core/NamedInstance.h"

zx::Component* GameManagerLink::Instance() { return zx::NamedInstance::Find(className); }

bool GameManagerLink::Call(const std::string& method, std::span<const zx::Value> args) {
  return zx::NamedInstance::Call(className, method, args);
}

bool GameManagerLink::Set(const std::string& field, const zx::Value& value) {
  return zx::NamedInstance::SetField(className, field, value);
}
