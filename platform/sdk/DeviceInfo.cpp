/*
 * Describes the operating system, preferring the running engine's non-empty setting and falling
 * back to uname, or to "unknown" when uname fails.
 */
#include "platform/sdk/DeviceInfo.h"

#include <sys/utsname.h>

#include "platform/core/Engine.h"

namespace zx {

std::string DeviceInfo::OperatingSystem() {
  const Engine* e = Engine::Current();
  if (e && !e->operatingSystem().empty()) return e->operatingSystem();
  return ThisMachine();
}

std::string DeviceInfo::ThisMachine() {
  utsname name{};
  if (uname(&name) != 0) return "unknown";
  return std::string(name.sysname) + " " + name.release + " / " + name.machine;
}

}  // namespace zx
