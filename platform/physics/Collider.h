#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/physics/CollisionShape.h"
#include "platform/physics/ShapeBounds.h"

namespace zx {

class Rigidbody;
class Transform;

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

  // The fields the physics step reads come first, beside the base's own,
  // and the shape cache lives apart: a collider's derived dimensions then
  // follow closely, and the step reads the collider in as few cache lines
  // as it can.
  bool isTrigger = false;
  Vec3 center{};

  int layer() const;
  // The volume in world space at the object's current transform.
  CollisionShape WorldShape() const { return ShapeAt(transform().WorldPose()); }
  // The same for the object placed at `pose` (its transform's world pose):
  // the physics step, which has the pose at hand, reads nothing else.
  virtual CollisionShape ShapeAt(const Transform::Pose& pose) const = 0;
  // The same with its bounds, kept from the last call while nothing it is
  // made from changed: the collider's own fields, and the local position,
  // rotation, scale and parent of every transform from its object up. The
  // check compares those bit for bit, so the result is always the one
  // WorldShape() would give, at a fraction of its cost for deep objects.
  struct PlacedShape {
    CollisionShape shape;
    ShapeBounds bounds;
  };
  const PlacedShape& CurrentShape() const;
  // The enabled rigidbody on this object or its nearest ancestor that has one.
  Rigidbody* attachedRigidbody() const;
  // Creation order of colliders: queries and trigger contacts are reported in it.
  std::uint64_t serial() const { return serial_; }

  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;

protected:
  // The collider's own fields that WorldShape() reads besides `center`.
  struct Dimensions {
    Vec3 extent{};  // size, or (radius, height, 0)
    int direction = 0;
  };
  virtual Dimensions OwnDimensions() const = 0;

private:
  struct Link {
    const Transform* transform;
    Vec3 localPosition, localScale;
    Quat localRotation;
  };
  // What CurrentShape() last worked out, and from what.
  struct ShapeCache {
    PlacedShape placed;
    Vec3 center{};
    Dimensions dimensions{};
    Link own{};               // the collider's transform
    std::vector<Link> above;  // its parents up to the root; none for a root object
  };
  bool CacheHolds(const ShapeCache& cache) const;
  void Remember() const;

  std::uint64_t serial_;
  mutable std::unique_ptr<ShapeCache> cache_;  // made at the first CurrentShape()
};

}  // namespace zx
