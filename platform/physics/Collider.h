#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/CollisionShape.h"

namespace zx {

class Rigidbody;

// A volume of an object that the physics queries and trigger volumes see
// while it is enabled on an active object. Its layer is the object's layer.
// `center` is in the object's local space (rotated and scaled with it); the
// volume itself never rotates: boxes stay axis-aligned and capsules keep
// their axis along a world axis.
//
// A trigger (`isTrigger`) reports the colliders that come into it and leave
// it through OnTriggerEnter/OnTriggerExit, on the components of both objects;
// see PhysicsSystem for when.
class Collider : public Component {
public:
  Collider();

  Vec3 center{};
  bool isTrigger = false;

  int layer() const;
  // The volume in world space at the object's current transform.
  virtual CollisionShape WorldShape() const = 0;
  // The enabled rigidbody on this object or its nearest ancestor that has one.
  Rigidbody* attachedRigidbody() const;
  // Creation order of colliders: queries and trigger contacts are reported in it.
  std::uint64_t serial() const { return serial_; }

  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;

private:
  std::uint64_t serial_;
};

}  // namespace zx
