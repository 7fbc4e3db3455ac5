/*
 * Moves the level camera after its target and eases a child zoom camera separately. Start puts the
 * camera straight at its place; after that each Update eases it, bounds x and sets the fixed view
 * rotation. The zoom goes on easing even without a target.
 */
#include "level/CameraFollow.h"

#include <cmath>

#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"

namespace {
// a + (b - a) * t with t kept within 0..1.
float Lerp(float a, float b, float t) { return a + (b - a) * zx::Clamp01(t); }
}  // namespace

void CameraFollow::SetPlayerAsTarget() {
  if (zx::GameObject* player = gameObject().world().FindWithTag("Player")) target = player;
}

void CameraFollow::ChangeZPointTo(float zVal) { zoomPont.z = zVal; }

// `viewAngle` is not in degrees: it leans the axis of the half turn from y towards z. At 10 the
// length is about 180.28, giving y 0.998 and z 0.055, a lean of about 3.2 degrees, and the view
// tilts by twice that.
zx::Quat CameraFollow::ViewRotation() const {
  // The quaternion (0, 180, viewAngle, 0) normalised: half a turn about that axis.
  const float length = std::sqrt(180.0f * 180.0f + viewAngle * viewAngle);
  return {0, 180 / length, viewAngle / length, 0};
}

void CameraFollow::Start() {
  if (!target) SetPlayerAsTarget();
  const zx::GameObject* followed = target.get();
  if (!followed) return;
  const zx::Vec3 at = followed->transform().position();
  transform().SetPosition({at.x, at.y - heightOffset, at.z + distanceToTarget});
}

void CameraFollow::Update() {
  const float dt = zx::Time::deltaTime();
  if (const zx::GameObject* followed = target.get()) Follow(*followed, dt);
  EaseZoomCamera(dt);
}

void CameraFollow::Follow(const zx::GameObject& followed, float dt) {
  const zx::Vec3 goal = followed.transform().position();
  // Eased from the followed point, not the offset place, so the offset is
  // added once rather than piling up frame after frame.
  const zx::Vec3 from = transform().position() - AdditionalOffset;
  // The step is a share of the remaining gap: DampX 3 with dt 0.02 closes 6% of it, and a long
  // frame stops at the goal because Lerp clamps.
  float x = Lerp(from.x, goal.x, DampX * dt);
  const float y = Lerp(from.y, goal.y - heightOffset, DampY * dt);
  const float z = FollowZAxis ? Lerp(from.z, goal.z + distanceToTarget, DampZ * dt) : distanceToTarget;
  // Bounded before `AdditionalOffset` is added, so the final x may pass a bound by that offset.
  x = BoundedX(x);
  transform().SetPosition(zx::Vec3{x, y, z} + AdditionalOffset);
  transform().SetRotation(ViewRotation());
}

float CameraFollow::BoundedX(float x) {
  const zx::BoxCollider* area = CurrentAreaCollider.get();
  // The flag stays off until it is set again, even if an area is assigned later.
  if (!area) UseWaveAreaCollider = false;
  // zx::Clamp gives the low bound below it, else the high bound above it.
  if (UseWaveAreaCollider) return zx::Clamp(x, area->transform().position().x + AreaColliderViewOffset, MinLeft);
  return zx::Clamp(x, MaxRight, MinLeft);
}

void CameraFollow::EaseZoomCamera(float dt) {
  zx::GameObject* zoom = zoomCam.get();
  if (!zoom) return;
  zx::Transform& t = zoom->transform();
  // Shared by all three axes, so the zoom moves in a straight line towards `zoomPont`.
  const float rate = kZoomRate * dt;
  t.localPosition = {Lerp(t.localPosition.x, zoomPont.x, rate), Lerp(t.localPosition.y, zoomPont.y, rate),
                     Lerp(t.localPosition.z, zoomPont.z, rate)};
}

ZX_REGISTER(CameraFollow) {
  ZX_FIELD(CameraFollow, target);
  ZX_FIELD(CameraFollow, distanceToTarget);
  ZX_FIELD(CameraFollow, heightOffset);
  ZX_FIELD(CameraFollow, viewAngle);
  ZX_FIELD(CameraFollow, AdditionalOffset);
  ZX_FIELD(CameraFollow, FollowZAxis);
  ZX_FIELD(CameraFollow, DampX);
  ZX_FIELD(CameraFollow, DampY);
  ZX_FIELD(CameraFollow, DampZ);
  ZX_FIELD(CameraFollow, MinLeft);
  ZX_FIELD(CameraFollow, MaxRight);
  ZX_FIELD(CameraFollow, UseWaveAreaCollider);
  ZX_FIELD(CameraFollow, CurrentAreaCollider);
  ZX_FIELD(CameraFollow, AreaColliderViewOffset);
  ZX_FIELD(CameraFollow, zoomCam);
  ZX_FIELD(CameraFollow, zoomPont);
  ZX_METHOD(CameraFollow, SetPlayerAsTarget);
  ZX_METHOD(CameraFollow, ChangeZPointTo);
}
