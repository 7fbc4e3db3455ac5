#pragma once
#include <optional>
#include <vector>

#include "platform/core/ClassDB.h"
#include "platform/core/World.h"
#include "platform/driver/ComponentAddress.h"
#include "platform/driver/DriverReply.h"

namespace zx {

// Finds the component a driver command addresses. For a bare class name:
// the class's static instance when it keeps one, else its only live
// component (those on active objects first). Objects are looked up active
// first, then inactive.
class TargetResolver {
public:
  explicit TargetResolver(const World& world) : world_(world) {}

  // The component, or null with `failure` set to an absent or error reply.
  Component* Resolve(const ComponentAddress& address, const ClassInfo& info, std::optional<DriverReply>& failure) const;

private:
  Component* OnObject(const ComponentAddress& address, std::optional<DriverReply>& failure) const;
  Component* OnTaggedObject(const ComponentAddress& address, std::optional<DriverReply>& failure) const;
  Component* OnlyLive(const ComponentAddress& address, std::optional<DriverReply>& failure) const;
  static DriverReply Ambiguous(const std::string& className, const std::vector<Component*>& found);

  const World& world_;
};

}  // namespace zx
