#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"

// The props of a level: health packs, weapons to pick up, breakable crates,
// and the templates they leave behind (hand models, broken remains, the
// boss's bottle). Each builder puts its object at `position` under `parent`.
class PropFactory {
public:
  static constexpr int kHealthPackRestore = 8;

  // Registers the prop templates by name ("HealthPack", "Pipe", "Bat",
  // "PipeHand", "BatHand", "PipeBroken", "BatBroken", "CrateBroken", "Bottle").
  static void RegisterTemplates();

  static zx::GameObject& HealthPack(zx::World& world, zx::GameObject* parent, zx::Vec3 position,
                                    int restore = kHealthPackRestore);
  // A weapon pickup of `kind` ("Pipe" or "Bat"); an empty kind lies there without a weapon.
  static zx::GameObject& WeaponPickup(zx::World& world, zx::GameObject* parent, const std::string& kind,
                                      zx::Vec3 position);
  // A crate that breaks at the first hit (hp 0) or when its health runs out,
  // leaving `item` behind by `chance` percent.
  static zx::GameObject& Crate(zx::World& world, zx::GameObject* parent, zx::Vec3 position, const std::string& item,
                               int chance, int hp);
};
