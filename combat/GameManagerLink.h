#pragma once
#include <span>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Value.h"

// Calls from the fight into the level flow's game manager. The level flow is
// built on top of the fight, so the fight reaches it by name
// (zx::NamedInstance); without one the calls are skipped.
class GameManagerLink {
public:
  // The registered class that plays the game manager (tests put a stand-in here).
  static inline std::string className = "GameManager";

  static zx::Component* Instance();
  static bool Exists() { return Instance() != nullptr; }
  // True when the game manager exists and ran `method`.
  static bool Call(const std::string& method, std::span<const zx::Value> args = {});
};
