#pragma once
#include <cstdint>

namespace zx {

// Handles name an object or component by slot and generation, plus the world
// that issued them: a handle to something destroyed, or from an earlier world,
// resolves to nothing instead of dangling.
struct ObjectId {
  std::uint32_t world = 0;
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  bool IsNull() const { return generation == 0; }
  bool operator==(const ObjectId&) const = default;
};

struct ComponentId {
  std::uint32_t world = 0;
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  bool IsNull() const { return generation == 0; }
  bool operator==(const ComponentId&) const = default;
};

}  // namespace zx
