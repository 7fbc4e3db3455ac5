#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace zx {
class BoxCollider;
}

// The level's camera: follows the hero ("Player") with damped motion along
// the street, stays inside the active wave's area while a wave is on, and
// eases its child zoom camera towards `zoomPont`, whose depth the zoom
// triggers of the level change.
//
// Each frame, with dt the scaled time step (so a paused game holds it still):
// x and y ease towards the target (y less `heightOffset`) at `DampX`/`DampY`
// per second; z is `distanceToTarget` itself, or eases towards the target's
// z plus it with `FollowZAxis`. x is then bounded: from below by the wave
// area's x plus `AreaColliderViewOffset` while `UseWaveAreaCollider` holds,
// else by `MaxRight`, and from above by `MinLeft` (world x runs to the left
// of the screen, so `MaxRight` is the low bound). An empty area clears
// `UseWaveAreaCollider`. The camera is placed at that point plus
// `AdditionalOffset`, turned half round (it looks down -z, back at the street).
class CameraFollow : public zx::Component {
public:
  static constexpr float kZoomRate = 3;
  static constexpr float kOpenBound = 100000;

  zx::ObjectRef target;
  float distanceToTarget = 5;
  float heightOffset = 5;
  float viewAngle = 10;
  zx::Vec3 AdditionalOffset{};
  bool FollowZAxis = false;
  float DampX = 3, DampY = 3, DampZ = 3;
  // Without scene values the street is open both ways.
  float MinLeft = kOpenBound;
  float MaxRight = -kOpenBound;
  bool UseWaveAreaCollider = false;
  zx::Ref<zx::BoxCollider> CurrentAreaCollider;
  float AreaColliderViewOffset = 0;
  zx::ObjectRef zoomCam;
  zx::Vec3 zoomPont{};

  // The object tagged "Player" becomes the target, when there is one.
  void SetPlayerAsTarget();
  void ChangeZPointTo(float zVal);
  // The half turn the camera takes each frame it follows.
  zx::Quat ViewRotation() const;

  void Start() override;
  void Update() override;

private:
  void Follow(const zx::GameObject& followed, float dt);
  float BoundedX(float x);
  void EaseZoomCamera(float dt);
};
