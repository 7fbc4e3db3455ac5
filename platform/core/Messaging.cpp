#include "platform/core/Messaging.h"

#include <vector>

#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"

namespace zx {
namespace {
// True when the component ran the method; logs a call that failed.
bool Deliver(Component& target, const std::string& method, std::span<const Value> args) {
  const ClassDB& db = ClassDB::Get();
  std::string error;
  if (db.Call(target, method, args, nullptr, &error)) return true;
  if (error.empty() && !args.empty() && db.FindMethod(target.ClassName(), method, 0))
    if (db.Call(target, method, {}, nullptr, &error)) return true;
  if (!error.empty())
    Log::Write("SendMessage " + method + " to " + target.gameObject().name() + " failed: " + error);
  return false;
}
}  // namespace

int SendMessage(GameObject& object, const std::string& method, std::span<const Value> args) {
  if (object.IsDestroyed() || method.empty()) return 0;
  // Ids, not pointers: a receiver may add components to the object.
  std::vector<ComponentId> ids;
  ids.reserve(object.components().size());
  for (const auto& c : object.components()) ids.push_back(c->id());
  // Copies: a receiver may change what the caller's span points to.
  const std::vector<Value> copied(args.begin(), args.end());
  int receivers = 0;
  for (ComponentId id : ids) {
    Component* c = detail::ResolveComponent(id);
    if (c && !object.IsDestroyed() && Deliver(*c, method, copied)) ++receivers;
  }
  return receivers;
}

int SendMessage(GameObject& object, const std::string& method, const Value& arg) {
  return SendMessage(object, method, std::span<const Value>(&arg, 1));
}

}  // namespace zx
