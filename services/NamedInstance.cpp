/*
 * Finds a live component by class name in the current world and calls its methods or reads its
 * fields through ClassDB. No world or no instance gives a silent null, false or none, while a
 * failed call or an unknown field also leaves a log line.
 */
#include "services/NamedInstance.h"

#include "platform/core/ClassDB.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

zx::Component* NamedInstance::Find(const std::string& className) {
  const zx::World* world = zx::World::Current();
  return world ? world->FindInstance(className) : nullptr;
}

bool NamedInstance::Call(const std::string& className, const std::string& method, std::span<const zx::Value> args) {
  zx::Component* target = Find(className);
  if (!target) return false;
  std::string error;
  if (zx::ClassDB::Get().Call(*target, method, args, nullptr, &error)) return true;
  zx::Log::Write(className + "." + method + " could not be called" + (error.empty() ? ": no such operation" : ": " + error));
  return false;
}

bool NamedInstance::Call(const std::string& className, const std::string& method, const zx::Value& arg) {
  // The span only points at the caller's argument, so it is valid just for the length of this
  // call.
  return Call(className, method, std::span<const zx::Value>(&arg, 1));
}

std::optional<zx::Value> NamedInstance::Field(const std::string& className, const std::string& field) {
  zx::Component* target = Find(className);
  if (!target) return std::nullopt;
  const zx::FieldInfo* info = zx::ClassDB::Get().FindField(target->ClassName(), field);
  if (!info) {
    zx::Log::Write(className + " has no field " + field);
    return std::nullopt;
  }
  return info->get(target);
}
