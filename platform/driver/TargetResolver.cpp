/*
 * Turns an address into one component, or into the reply that explains why there is none. Resolve
 * picks the search from what the address gives, trying object path, then tag, then bare class.
 * Each path that returns null has filled `failure` first, so a caller tests the pointer and then
 * passes that reply on.
 */
#include "platform/driver/TargetResolver.h"

#include "platform/core/GameObject.h"

namespace zx {
namespace {
// Enough object names to tell the candidates apart without flooding the line.
constexpr std::size_t kNamesShown = 5;
}  // namespace

Component* TargetResolver::Resolve(const ComponentAddress& address, const ClassInfo& info,
                                   std::optional<DriverReply>& failure) const {
  if ((address.NamesObject() || address.NamesTag()) && !info.isComponent) {
    failure = DriverReply::Error(info.name + " is not a component class");
    return nullptr;
  }
  if (address.NamesObject()) return OnObject(address, failure);
  if (address.NamesTag()) return OnTaggedObject(address, failure);
  if (info.instance) {
    Component* instance = info.instance();
    if (!instance) failure = DriverReply::Absent(info.name);
    return instance;
  }
  return OnlyLive(address, failure);
}

Component* TargetResolver::OnObject(const ComponentAddress& address, std::optional<DriverReply>& failure) const {
  // The second pass takes in inactive objects and runs only when no object of the first had the
  // component. An object that lacks it does not end the search, since several may match the path.
  for (const bool includeInactive : {false, true})
    for (GameObject* object : world_.FindAll(address.objectPath, includeInactive))
      if (Component* c = object->GetComponentByClass(address.className)) return c;
  // Tells an object that exists without the component, which is an error, from one that is not
  // there, which is an absent reply.
  if (world_.Find(address.objectPath, true))
    failure = DriverReply::Error("object " + address.objectPath + " has no " + address.className + " component");
  else
    failure = DriverReply::Absent(address.text);
  return nullptr;
}

// The first tagged object with the component wins; several matches are not reported as ambiguous,
// unlike in OnlyLive.
Component* TargetResolver::OnTaggedObject(const ComponentAddress& address, std::optional<DriverReply>& failure) const {
  for (GameObject* object : world_.FindGameObjectsWithTag(address.tag))
    if (Component* c = object->GetComponentByClass(address.className)) return c;
  failure = DriverReply::Absent(address.text);
  return nullptr;
}

Component* TargetResolver::OnlyLive(const ComponentAddress& address, std::optional<DriverReply>& failure) const {
  // One active component is chosen even if inactive ones exist. Two active ones fail at once, and
  // inactive ones count only when none is active.
  for (const bool includeInactive : {false, true}) {
    const std::vector<Component*> found = world_.ComponentsOfClass(address.className, includeInactive);
    if (found.size() == 1) return found.front();
    if (found.size() > 1) {
      failure = Ambiguous(address.className, found);
      return nullptr;
    }
  }
  failure = DriverReply::Absent(address.className);
  return nullptr;
}

DriverReply TargetResolver::Ambiguous(const std::string& className, const std::vector<Component*>& found) {
  std::string names;
  for (std::size_t i = 0; i < found.size() && i < kNamesShown; ++i)
    names += (i ? ", " : "") + found[i]->gameObject().Path();
  // With seven found, the message gives the full count of 7 but lists five paths and then the
  // dots.
  if (found.size() > kNamesShown) names += ", ...";
  return DriverReply::Error(std::to_string(found.size()) + " live " + className + " components (on " + names +
                            "); address one as OBJECT:" + className);
}

}  // namespace zx
