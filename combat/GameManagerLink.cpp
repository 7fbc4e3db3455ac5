#include "combat/GameManagerLink.h"

#include "platform/core/ClassDB.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

zx::Component* GameManagerLink::Instance() {
  const zx::World* world = zx::World::Current();
  return world ? world->FindInstance(className) : nullptr;
}

bool GameManagerLink::Call(const std::string& method, std::span<const zx::Value> args) {
  zx::Component* manager = Instance();
  if (!manager) return false;
  std::string error;
  if (zx::ClassDB::Get().Call(*manager, method, args, nullptr, &error)) return true;
  if (!error.empty()) zx::Log::Write(className + "." + method + " failed: " + error);
  return false;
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
