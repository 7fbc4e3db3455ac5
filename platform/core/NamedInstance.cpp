/*
 * Finds a live component by class name through the current World, then reaches its methods and
 * fields through ClassDB. The instance is looked up again for each operation and no pointer is
 * kept, so a scene change leaves nothing stale here. An absent instance ends quietly, while a
 * present one that lacks the member leaves a line in the log.
 */
#include "platform/core/NamedInstance.h"

#include "platform/core/ClassDB.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace zx {

Component* NamedInstance::Find(const std::string& className) {
  const World* world = World::Current();
  return world ? world->FindInstance(className) : nullptr;
}

bool NamedInstance::Call(const std::string& className, const std::string& method, std::span<const Value> args) {
  Component* target = Find(className);
  if (!target) return false;
  std::string error;
  if (ClassDB::Get().Call(*target, method, args, nullptr, &error)) return true;
  // An empty error after a failed call is reported as a missing operation; otherwise the text from
  // ClassDB is passed on.
  Log::Write(className + "." + method + " could not be called" + (error.empty() ? ": no such operation" : ": " + error));
  return false;
}

bool NamedInstance::Call(const std::string& className, const std::string& method, const Value& arg) {
  return Call(className, method, std::span<const Value>(&arg, 1));
}

std::optional<Value> NamedInstance::Field(const std::string& className, const std::string& field) {
  Component* target = Find(className);
  if (!target) return std::nullopt;
  const FieldInfo* info = ClassDB::Get().FindField(target->ClassName(), field);
  if (!info) {
    Log::Write(className + " has no field " + field);
    return std::nullopt;
  }
  return info->get(target);
}

bool NamedInstance::SetField(const std::string& className, const std::string& field, const Value& value) {
  Component* target = Find(className);
  if (!target) return false;
  const FieldInfo* info = ClassDB::Get().FindField(target->ClassName(), field);
  // The error text doubles as the verdict: a missing field or setter fills it, and the test below
  // then stops before info is used.
  std::string error = info && info->set ? "" : "no writable field";
  if (error.empty() && info->set(target, value, error)) return true;
  Log::Write(className + "." + field + " not set: " + error);
  return false;
}

}  // namespace zx
