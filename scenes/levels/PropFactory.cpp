#include "scenes/levels/PropFactory.h"

#include "combat/BreakableObject.h"
#include "combat/HealthPickup.h"
#include "combat/HealthSystem.h"
#include "combat/ObjectTemplates.h"
#include "combat/Projectile.h"
#include "combat/WeaponPickup.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "platform/render/WorldSprite.h"
#include "scenes/levels/WeaponCatalog.h"

namespace {
constexpr float kCrateSize = 0.8f;

zx::WorldSprite& Look(zx::GameObject& object, zx::Color colour, float width, float height) {
  auto& sprite = object.AddComponent<zx::WorldSprite>();
  sprite.color = colour;
  sprite.width = width;
  sprite.height = height;
  return sprite;
}

zx::GameObject& Placed(zx::World& world, const std::string& name, zx::GameObject* parent, zx::Vec3 position) {
  zx::GameObject& object = world.CreateObject(name, parent);
  object.transform().SetPosition(position);
  return object;
}

zx::Color WeaponColour(const std::string& kind) {
  return kind == "Bat" ? zx::Color{0.75f, 0.55f, 0.3f, 1} : zx::Color{0.6f, 0.65f, 0.7f, 1};
}

zx::GameObject& Remains(zx::World& world, zx::GameObject* parent, const std::string& name, zx::Color colour) {
  zx::GameObject& object = world.CreateObject(name, parent);
  Look(object, colour, 0.7f, 0.12f);
  return object;
}

zx::GameObject& HandModel(zx::World& world, zx::GameObject* parent, const std::string& kind) {
  zx::GameObject& object = world.CreateObject(kind + "Hand", parent);
  Look(object, WeaponColour(kind), 0.15f, 0.8f).sortOffset = 0.02f;
  return object;
}

zx::GameObject& Bottle(zx::World& world, zx::GameObject* parent) {
  zx::World::Batch batch(world);
  zx::GameObject& object = world.CreateObject("Bottle", parent);
  Look(object, {0.3f, 0.6f, 0.35f, 1}, 0.15f, 0.3f);
  object.AddComponent<Projectile>().speed = 7;
  return object;
}
}  // namespace

void PropFactory::RegisterTemplates() {
  ObjectTemplates::Register("HealthPack", [](zx::World& w, zx::GameObject* p) -> zx::GameObject& {
    return HealthPack(w, p, {});
  });
  for (const char* kind : {"Pipe", "Bat"}) {
    const std::string name = kind;
    ObjectTemplates::Register(name, [name](zx::World& w, zx::GameObject* p) -> zx::GameObject& {
      return WeaponPickup(w, p, name, {});
    });
    ObjectTemplates::Register(name + "Hand", [name](zx::World& w, zx::GameObject* p) -> zx::GameObject& {
      return HandModel(w, p, name);
    });
    ObjectTemplates::Register(name + "Broken", [name](zx::World& w, zx::GameObject* p) -> zx::GameObject& {
      return Remains(w, p, name + "Broken", WeaponColour(name));
    });
  }
  ObjectTemplates::Register("CrateBroken", [](zx::World& w, zx::GameObject* p) -> zx::GameObject& {
    return Remains(w, p, "CrateBroken", {0.45f, 0.3f, 0.15f, 1});
  });
  ObjectTemplates::Register("Bottle", [](zx::World& w, zx::GameObject* p) -> zx::GameObject& { return Bottle(w, p); });
}

zx::GameObject& PropFactory::HealthPack(zx::World& world, zx::GameObject* parent, zx::Vec3 position, int restore) {
  zx::World::Batch batch(world);
  zx::GameObject& pack = Placed(world, "HealthPack", parent, position);
  auto& pickup = pack.AddComponent<HealthPickup>();
  pickup.RestoreHP = restore;
  pickup.pickupSFX = "HealthPickup";
  pickup.pickupEffect = "PickupEffect";
  Look(pack, {0.2f, 0.85f, 0.35f, 1}, 0.5f, 0.4f);
  return pack;
}

zx::GameObject& PropFactory::WeaponPickup(zx::World& world, zx::GameObject* parent, const std::string& kind,
                                          zx::Vec3 position) {
  zx::World::Batch batch(world);
  zx::GameObject& item = Placed(world, (kind.empty() ? std::string("Empty") : kind) + "Pickup", parent, position);
  auto& pickup = item.AddComponent<::WeaponPickup>();
  if (!kind.empty()) pickup.weapon = WeaponCatalog::Get(kind);
  pickup.SFX = "WeaponPickup";
  pickup.pickupEffect = "PickupEffect";
  Look(item, WeaponColour(kind), 0.9f, 0.15f);
  return item;
}

zx::GameObject& PropFactory::Crate(zx::World& world, zx::GameObject* parent, zx::Vec3 position,
                                   const std::string& item, int chance, int hp) {
  zx::World::Batch batch(world);
  zx::GameObject& crate = Placed(world, "Crate", parent, position);
  crate.layer = zx::Layers::NameToLayer("DestroyableObject");
  auto& box = crate.AddComponent<zx::BoxCollider>();
  box.size = {kCrateSize, kCrateSize, kCrateSize};
  box.center = {0, kCrateSize / 2, 0};
  auto& breakable = crate.AddComponent<BreakableObject>();
  breakable.hitSFX = "CrateHit";
  breakable.destroyedPrefab = "CrateBroken";
  breakable.spawnItem = item;
  breakable.spawnChance = chance;
  breakable.destroyOnHit = hp <= 0;
  if (hp > 0) {
    auto& health = crate.AddComponent<HealthSystem>();
    health.MaxHp = health.CurrentHp = hp;
  }
  Look(crate, {0.6f, 0.42f, 0.2f, 1}, kCrateSize, kCrateSize);
  return crate;
}
