/*
 * Builds small physics scenes for tests on an engine that the fixture owns. The shape helpers go
 * through Object, which creates a root object and sets its place and layer, then they add one
 * collider and return it by reference so that a test can adjust it further. The objects live in
 * the engine's world, so those references must not outlive the fixture.
 */
#pragma once
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/QuietOptions.h"

namespace zx::physicstest {

// A headless engine with helpers that place objects with one collider each.
class PhysicsScene {
public:
  World& world() { return engine.world(); }

  GameObject& Object(const std::string& name, Vec3 position, const std::string& layer = "Default") {
    GameObject& o = world().CreateObject(name);
    o.transform().localPosition = position;
    // An undefined layer name gives -1, which no mask contains, so a misspelled layer hides the
    // object from masked queries.
    o.layer = Layers::NameToLayer(layer);
    return o;
  }
  BoxCollider& Box(const std::string& name, Vec3 position, Vec3 size, const std::string& layer = "Default") {
    BoxCollider& box = Object(name, position, layer).AddComponent<BoxCollider>();
    box.size = size;
    return box;
  }
  SphereCollider& Sphere(const std::string& name, Vec3 position, float radius, const std::string& layer = "Default") {
    SphereCollider& sphere = Object(name, position, layer).AddComponent<SphereCollider>();
    sphere.radius = radius;
    return sphere;
  }
  // The height includes both caps: radius 0.5 and height 2 reach 1 above and below the centre,
  // around a segment from -0.5 to 0.5.
  CapsuleCollider& Capsule(const std::string& name, Vec3 position, float radius, float height,
                           const std::string& layer = "Default") {
    CapsuleCollider& capsule = Object(name, position, layer).AddComponent<CapsuleCollider>();
    capsule.radius = radius;
    capsule.height = height;
    return capsule;
  }
  // A wide floor whose top is at height `top`.
  BoxCollider& Floor(float top, const std::string& layer = "Environment", float thickness = 1) {
    // The centre sits half the thickness below the top: top 0 and thickness 1 give centre y -0.5.
    return Box("Floor", {0, top - thickness / 2, 0}, {100, thickness, 100}, layer);
  }
  // Physics steps of 0.02 s, one per frame.
  void Steps(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(0.02);
  }

  Engine engine{testsupport::QuietOptions()};
};

}  // namespace zx::physicstest
