#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace zx {

// Position, rotation and scale of an object relative to its parent. Every
// object has exactly one, created with it.
class Transform : public Component {
public:
  Vec3 localPosition{};
  Quat localRotation{};
  Vec3 localScale = Vec3::One();

  // Position, rotation and scale in world space, found in one walk up the
  // parents (the separate getters each walk them again).
  struct Pose {
    Vec3 position{};
    Quat rotation{};
    Vec3 scale = Vec3::One();
    Vec3 TransformPoint(Vec3 local) const { return position + rotation.Rotate(scale.Scale(local)); }
  };
  Pose WorldPose() const;

  Vec3 position() const;
  void SetPosition(Vec3 world);
  Quat rotation() const;
  void SetRotation(Quat world);
  Vec3 lossyScale() const;
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 deg) { SetRotation(Quat::Euler(deg.x, deg.y, deg.z)); }

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Kept by the world as the object is created and re-parented, so that
  // walking up the parents reads only transforms.
  Transform* parent() const { return parent_; }
  Value Present() const override;
  bool TakesFrameHooks() const override { return false; }

private:
  friend class World;
  Transform* parent_ = nullptr;
};

}  // namespace zx
