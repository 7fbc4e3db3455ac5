#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"

// The props of a level: health packs, weapons to pick up, breakable crates,
// and the templates they leave behind (hand models, broken remains, the
// boss's bottle); and the street's dressing: shop doors that open for
// whoever walks past, street lamps, hanging signs and the camera's zoom
// zones. Each builder puts its object at `position` under `parent`.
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

  // A doorway in the buildings (`position`: its bottom centre) with two glass
  // leaves that part sideways, opened by a trigger volume across the street
  // (`streetDepth` deep, centred on z = 0).
  static zx::GameObject& SlidingDoors(zx::World& world, zx::GameObject* parent, zx::Vec3 position,
                                      float streetDepth);
  // A doorway closed by a shutter that slides up behind the wall above it
  // (drawn in `wallColour`), opened the same way.
  static zx::GameObject& Shutter(zx::World& world, zx::GameObject* parent, zx::Vec3 position, float streetDepth,
                                 zx::Color wallColour);
  // A lamp post; its light is on when `lit`. With `keyToggled` a hardware
  // keyboard's space key switches it.
  static zx::GameObject& StreetLamp(zx::World& world, zx::GameObject* parent, zx::Vec3 position, bool lit,
                                    bool keyToggled);
  // A shop sign on a bracket; about half of them sway (chosen as the level is built).
  static zx::GameObject& HangingSign(zx::World& world, zx::GameObject* parent, zx::Vec3 position, zx::Color colour);
  // A slab across the street at `position`: the hero walking in sets the
  // camera's zoom point to `value`. Like the doors' trigger volumes, it is a
  // root object of the scene.
  static zx::GameObject& ZoomZone(zx::World& world, zx::Vec3 position, float value, float streetDepth);
};
