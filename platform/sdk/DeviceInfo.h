#pragma once
#include <string>

namespace zx {

// What the device says about itself, as the ads layer reads it.
class DeviceInfo {
public:
  DeviceInfo() = delete;
  // The operating-system description: the running engine's
  // (EngineOptions::operatingSystem, `--os`) when set, otherwise this
  // machine's, as "SYSTEM RELEASE / MACHINE" (for example
  // "Linux 6.1.0-18-amd64 / x86_64"). A phone says "Android OS 9 / API-28 (...)".
  static std::string OperatingSystem();
  static std::string ThisMachine();
};

}  // namespace zx
