/*
 * Turns an object's parent-relative position, rotation and scale into world space and back. Each
 * read recurses up the parent links to the root and combines on the way down; nothing is cached,
 * so a changed ancestor shows at the next read. The setters store a local value, worked out
 * against the parent as it stands at that moment.
 */
#include "platform/core/Transform.h"

#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"

namespace zx {

Quat Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() * localRotation : localRotation;
}

Vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? p->lossyScale().Scale(localScale) : localScale;
}

Transform::Pose Transform::WorldPose() const {
  const Transform* p = parent();
  if (!p) return {localPosition, localRotation, localScale};
  const Pose up = p->WorldPose();
  return {up.TransformPoint(localPosition), up.rotation * localRotation, up.scale.Scale(localScale)};
}

// The same arithmetic, in the same order, as position(), rotation() and
// lossyScale() taken one by one, so results are bit for bit the same.
Vec3 Transform::TransformPoint(Vec3 local) const { return WorldPose().TransformPoint(local); }

// Undoes TransformPoint in reverse order: position, then rotation, then scale. With an unrotated
// parent at x = 10 and scale 2, world x = 14 gives (14 - 10) / 2 = 2. An axis scaled to 0 has no
// inverse and gives 0 instead of dividing by zero.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Vec3 s = lossyScale();
  const Vec3 r = rotation().Inverse().Rotate(world - position());
  auto safe = [](float v, float d) { return d != 0 ? v / d : 0.0f; };
  return {safe(r.x, s.x), safe(r.y, s.y), safe(r.z, s.z)};
}

Vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
  const Transform* p = parent();
  localPosition = p ? p->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(Quat world) {
  const Transform* p = parent();
  localRotation = p ? p->rotation().Inverse() * world : world;
}

Value Transform::Present() const { return Value(position()); }

ZX_REGISTER(Transform) {
  c.property(
      "position", [](Transform& t) { return t.position(); }, [](Transform& t, Vec3 v) { t.SetPosition(v); });
  ZX_FIELD(Transform, localPosition);
  ZX_FIELD(Transform, localScale);
  c.property(
      "rotation", [](Transform& t) { return t.rotation(); }, [](Transform& t, Quat q) { t.SetRotation(q); });
  c.property(
      "eulerAngles", [](Transform& t) { return t.eulerAngles(); },
      [](Transform& t, Vec3 v) { t.SetEulerAngles(v); });
}

}  // namespace zx
