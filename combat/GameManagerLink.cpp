#include "combat/GameManagerLink.h"

#include "platform/core/ClassDB.h"
#include "platform/core/Log.h"
#include "platform/core/NamedInstance.h"

zx::Component* GameManagerLink::Instance() { return zx::NamedInstance::Find(className); }

bool GameManagerLink::Call(const std::string& method, std::span<const zx::Value> args) {
  return zx::NamedInstance::Call(className, method, args);
}

bool GameManagerLink::Set(const std::string& field, const zx::Value& value) {
  zx::Component* manager = Instance();
  if (!manager) return false;
  const zx::FieldInfo* info = zx::ClassDB::Get().FindField(zx::ClassDB::Get().NameOf(typeid(*manager)), field);
  std::string error = info && info->set ? "" : "no writable field";
  if (error.empty() && info->set(manager, value, error)) return true;
  zx::Log::Write(className + "." + field + " not set: " + error);
  return false;
}
