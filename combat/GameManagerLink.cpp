#include "combat/GameManagerLink.h"

#include "platform/core/ClassDB.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

zx::Component* GameManagerLink::Instance() {
  const zx::ClassInfo* info = zx::ClassDB::Get().Find(className);
  if (!info) return nullptr;
  if (info->instance)
    if (zx::Component* instance = info->instance()) return instance;
  const zx::World* world = zx::World::Current();
  if (!world) return nullptr;
  for (zx::Component* c : world->ComponentsOfClass(className, false))
    if (c->isActiveAndEnabled()) return c;
  return nullptr;
}

bool GameManagerLink::Call(const std::string& method, std::span<const zx::Value> args) {
  zx::Component* manager = Instance();
  if (!manager) return false;
  std::string error;
  if (zx::ClassDB::Get().Call(*manager, method, args, nullptr, &error)) return true;
  if (!error.empty()) zx::Log::Write(className + "." + method + " failed: " + error);
  return false;
}
