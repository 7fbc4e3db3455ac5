#pragma once
#include <functional>
#include <vector>

#include "combat/DIRECTION.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"

namespace zx {
class Animator;
class Collider;
}  // namespace zx

// The body a fighter moves with, the same for the hero and every enemy: the
// velocity its component hands to the next physics step, the fading push of
// a blow, the knock-down flight and its landing, the wall probe and turning
// towards a facing. Each fighting component owns one, bound to its own
// pending-velocity fields; when to push, fly or turn stays the component's
// own rule.
class UnitBody {
public:
  // Hit and defend effects and voices show this far above a unit's feet.
  static constexpr float kEffectHeight = 1;
  static constexpr float kPushSeconds = 0.25f;
  // The wall probe floats this far above the floor, so the floor never counts.
  static constexpr float kProbeSkin = 0.1f;
  static constexpr float kDefaultRadius = 0.35f;  // of a unit without a capsule
  // 10 s of falling: there is no floor below.
  static constexpr int kMaxFlightSteps = 500;

  // Whether the unit would run into a wall going along a world direction.
  using WallProbe = std::function<bool(zx::Vec3)>;

  // How a knock-down throws a unit.
  struct Flight {
    float away = 0;     // horizontal speed along world x, away from the blow
    float up = 0;       // upward speed at lift-off
    int liftSteps = 1;  // physics steps the lift is renewed while the unit still stands
    std::function<bool()> onGround;  // the unit's own ground sense
    // When set, the flight holds its course each step and stops at walls;
    // else the body keeps the speed it was given.
    WallProbe wallAhead;
  };

  UnitBody(zx::Component& owner, zx::Vec3& fixedVelocity, bool& updateVelocity);
  UnitBody(const UnitBody&) = delete;
  UnitBody& operator=(const UnitBody&) = delete;

  // Finds the rigidbody and capsule on the owner's object (from Awake).
  void FindParts();
  zx::Rigidbody* rigidbody() const { return rb_.get(); }
  zx::CapsuleCollider* capsule() const { return capsule_.get(); }
  float Radius() const;
  zx::Vec3 Position() const;
  // Where hit and defend effects and voices show: kEffectHeight above the feet.
  zx::Vec3 EffectPoint() const;
  float VerticalSpeed() const;

  // The velocity for the next physics step.
  void SetVelocity(zx::Vec3 velocity);
  // Stops moving over the ground at the next step; a fall goes on.
  void Stop();
  // Hands a pending velocity to the body (the owner's FixedUpdate).
  void ApplyVelocity();
  // Stops over the ground at once, keeping the fall.
  void HaltNow();

  // A sphere of the unit's radius `lookAhead` along `direction`, floating
  // just above the floor, touches something on `layers` that the step leads
  // into (a wall the unit already touches counts only when the step goes
  // further in, so a unit pushed into a wall can walk out of it).
  bool WallAhead(zx::Vec3 direction, float lookAhead, zx::LayerMask layers) const;
  std::vector<zx::Collider*> WallsAhead(zx::Vec3 direction, float lookAhead, zx::LayerMask layers) const;

  // A push along world x that fades out over kPushSeconds (bodies slide
  // without friction); a later push replaces it. `wallAhead` cuts it at walls.
  zx::Routine Push(float velocityX, WallProbe wallAhead = {});
  bool pushing() const { return pushing_; }
  // The push routine was stopped from outside (StopAllCoroutines).
  void PushStopped() { pushing_ = false; }

  // Up and back until the unit is on the ground again, with the animation
  // triggers "KnockDown_Down" when it starts falling and "KnockDown_End",
  // the landing shake, dust and "Drop" when it lands. The caller set
  // "KnockDown_Up" and the state.
  zx::Routine KnockDownFlight(Flight flight, zx::Ref<zx::Animator> animator);

  // The speed along world x that carries a unit facing `facing` backwards.
  static float Away(DIRECTION facing, float force) { return force * static_cast<float>(-DirectionSign(facing)); }

  // Turns the body towards `facing` at `radiansPerSecond` for `deltaSeconds`,
  // through the side that faces the screen (yaw 0 to 180).
  void TurnTowards(DIRECTION facing, float radiansPerSecond, float deltaSeconds);
  // Faces `facing` at once.
  void Face(DIRECTION facing);

private:
  void Land(zx::Animator* animator);

  zx::Component& owner_;
  zx::Vec3& fixedVelocity_;
  bool& updateVelocity_;
  zx::Ref<zx::Rigidbody> rb_;
  zx::Ref<zx::CapsuleCollider> capsule_;
  bool pushing_ = false;
  int pushSerial_ = 0;
};
