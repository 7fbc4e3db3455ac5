#pragma once
#include <cstdint>

#include "platform/core/Engine.h"

namespace zx::testsupport {

// A headless engine with a fixed culture and seed, so that runs do not
// depend on the machine's environment.
inline EngineOptions QuietOptions(std::uint64_t seed = 0) {
  EngineOptions options;
  options.culture = "en-US";
  options.seed = seed;
  return options;
}

}  // namespace zx::testsupport
