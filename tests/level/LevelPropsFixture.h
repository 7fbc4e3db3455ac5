#pragma once
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/QuietOptions.h"

namespace leveltest {

// An engine with a trigger volume and walkers (kinematic bodies moved by
// hand) to send into it, as the hero and the enemies walk into the level's
// zones.
class LevelPropsFixture {
public:
  LevelPropsFixture() : engine(zx::testsupport::QuietOptions()) {}

  // A 2 x 2 x 2 trigger volume at `x`.
  zx::GameObject& AddZone(const std::string& name, float x) {
    zx::GameObject& zone = world().CreateObject(name);
    zone.transform().SetPosition({x, 0, 0});
    auto& box = zone.AddComponent<zx::BoxCollider>();
    box.isTrigger = true;
    box.size = {2, 2, 2};
    return zone;
  }
  // A small body tagged `tag`, standing well away from every zone.
  zx::GameObject& AddWalker(const std::string& tag) {
    zx::GameObject& walker = world().CreateObject(tag + "Walker");
    walker.tag = tag;
    walker.transform().SetPosition(kAway);
    auto& body = walker.AddComponent<zx::Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    walker.AddComponent<zx::SphereCollider>().radius = 0.2f;
    return walker;
  }
  // Puts the walker at `x` and lets a few physics steps see it there.
  void WalkTo(zx::GameObject& walker, float x) {
    walker.transform().SetPosition({x, 0, 0});
    engine.Advance(0.1);
  }
  void WalkAway(zx::GameObject& walker) { WalkTo(walker, kAway.x); }
  zx::World& world() { return engine.world(); }

  static constexpr zx::Vec3 kAway{100, 0, 0};
  zx::Engine engine;
};

}  // namespace leveltest
