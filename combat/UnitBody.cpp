/*
 * Carries out a unit's physical moves: pending velocity, wall probes, pushes, knock-down flights
 * and turning. SetVelocity only records a request, which ApplyVelocity later hands to the
 * rigidbody, whereas HaltNow, Push and KnockDownFlight write to the rigidbody directly. FindParts
 * has to run first: until then there is no body to move, vertical speed reads as zero and the
 * radius is the default one.
 */
#include "combat/UnitBody.h"

#include <algorithm>
#include <cmath>

#include "combat/CameraEffects.h"
#include "combat/Facing.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Sound.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/effects/Effects.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace {
constexpr float kDegreesPerRadian = 57.29578f;

float Now() { return zx::Time::time(); }

// Never overshoots: from 0 towards 90 with steps of 30 it gives 30, 60 and then exactly 90.
float MoveTowards(float current, float target, float maxStep) {
  if (std::fabs(target - current) <= maxStep) return target;
  return current + (target > current ? maxStep : -maxStep);
}

void Trigger(zx::Animator* animator, const char* trigger) {
  if (animator) animator->SetTrigger(trigger);
}
}  // namespace

UnitBody::UnitBody(zx::Component& owner, zx::Vec3& fixedVelocity, bool& updateVelocity)
    : owner_(owner), fixedVelocity_(fixedVelocity), updateVelocity_(updateVelocity) {}

// May be called again: parts already found are kept and only missing ones are looked up.
void UnitBody::FindParts() {
  if (!rb_) rb_ = owner_.gameObject().GetComponent<zx::Rigidbody>();
  if (!capsule_) capsule_ = owner_.gameObject().GetComponent<zx::CapsuleCollider>();
}

float UnitBody::Radius() const {
  const zx::CapsuleCollider* c = capsule_.get();
  // The kept shape: the same as WorldShape() to the bit, without working the pose out again.
  return c ? c->CurrentShape().shape.radius : kDefaultRadius;
}

zx::Vec3 UnitBody::Position() const { return owner_.transform().position(); }
zx::Vec3 UnitBody::EffectPoint() const { return Position() + zx::Vec3::Up() * kEffectHeight; }

float UnitBody::VerticalSpeed() const {
  const zx::Rigidbody* body = rb_.get();
  return body ? body->velocity.y : 0;
}

// ---- Pending velocity ------------------------------------------------------------

void UnitBody::SetVelocity(zx::Vec3 velocity) {
  fixedVelocity_ = velocity;
  updateVelocity_ = true;
}

// Keeps the vertical speed of this moment, so a falling unit is not stopped in mid-air.
void UnitBody::Stop() { SetVelocity({0, VerticalSpeed(), 0}); }

void UnitBody::ApplyVelocity() {
  zx::Rigidbody* body = rb_.get();
  // Without a rigidbody the flag stays set and the request keeps waiting. Once applied it is
  // cleared, so one request does not overwrite the body's velocity at each later step.
  if (!updateVelocity_ || !body) return;
  body->velocity = fixedVelocity_;
  updateVelocity_ = false;
}

void UnitBody::HaltNow() {
  if (zx::Rigidbody* body = rb_.get()) body->velocity = {0, body->velocity.y, 0};
}

// ---- Walls -----------------------------------------------------------------------

bool UnitBody::WallAhead(zx::Vec3 direction, float lookAhead, zx::LayerMask layers) const {
  // One sphere check settles the common case of open ground; the costlier sorting of walls runs
  // only when it touches something. The sphere's lowest point lies kProbeSkin above the unit's
  // position, which keeps it off a floor at that height.
  const float radius = Radius();
  const zx::Vec3 centre = Position() + direction.Normalized() * lookAhead + zx::Vec3::Up() * (radius + kProbeSkin);
  if (!zx::Physics::CheckSphere(centre, radius, layers, zx::QueryTriggers::Ignore)) return false;
  return !WallsAhead(direction, lookAhead, layers).empty();
}

std::vector<zx::Collider*> UnitBody::WallsAhead(zx::Vec3 direction, float lookAhead, zx::LayerMask layers) const {
  const float radius = Radius();
  const zx::Vec3 here = Position() + zx::Vec3::Up() * (radius + kProbeSkin);
  const zx::Vec3 centre = here + direction.Normalized() * lookAhead;
  std::vector<zx::Collider*> walls = zx::Physics::OverlapSphere(centre, radius, layers, zx::QueryTriggers::Ignore);
  if (walls.empty()) return walls;
  // A body pushed into a wall may still walk out of it: a wall it already
  // touches counts only when the step leads further in.
  const std::vector<zx::Collider*> touching = zx::Physics::OverlapSphere(here, radius, layers, zx::QueryTriggers::Ignore);
  // Walls the unit does not touch yet always stay in the list; only those already touched are
  // judged by direction.
  std::erase_if(walls, [&](const zx::Collider* wall) {
    if (std::find(touching.begin(), touching.end(), wall) == touching.end()) return false;
    const zx::ShapeBounds& b = wall->CurrentShape().bounds;
    // The nearest point of the wall's bounding box shows which way the wall lies. If it is 0.3
    // away along positive x, moving in direction (1, 0, 0) gives 0.3 and the wall blocks, while
    // (-1, 0, 0) gives -0.3 and it is dropped. With the centre inside the box the offset is zero,
    // so the wall does not block.
    const zx::Vec3 nearest{std::clamp(here.x, b.min.x, b.max.x), std::clamp(here.y, b.min.y, b.max.y),
                           std::clamp(here.z, b.min.z, b.max.z)};
    return zx::Vec3::Dot(direction, nearest - here) <= 0;
  });
  return walls;
}

// ---- Push ------------------------------------------------------------------------

zx::Routine UnitBody::Push(float velocityX, WallProbe wallAhead) {
  // Taking a new number makes a push that is still running fail its loop test and end at its next
  // step.
  const int serial = ++pushSerial_;
  pushing_ = true;
  const float start = Now();
  while (serial == pushSerial_ && Now() - start < kPushSeconds) {
    // The speed fades evenly to zero: a push at 4 moves at 2 halfway through. The wall probe is
    // asked again at each step, and a wall stops only the sideways motion.
    const float left = 1 - (Now() - start) / kPushSeconds;
    const float vx = wallAhead && wallAhead({velocityX, 0, 0}) ? 0 : velocityX * left;
    if (zx::Rigidbody* body = rb_.get()) body->velocity = {vx, body->velocity.y, 0};
    co_await zx::NextPhysicsStep{};
  }
  // A push that was replaced must not clear pushing_ or halt the body, since both now belong to
  // the newer one.
  if (serial != pushSerial_) co_return;
  pushing_ = false;
  HaltNow();
}

// ---- Knock-down ------------------------------------------------------------------

zx::Routine UnitBody::KnockDownFlight(Flight flight, zx::Ref<zx::Animator> animator) {
  // Evaluated afresh at each use, so a unit that meets a wall in flight loses its sideways speed
  // but still rises or falls.
  const auto course = [&flight] {
    return flight.wallAhead && flight.wallAhead({flight.away, 0, 0}) ? 0.0f : flight.away;
  };
  // Lifted off over a few steps where the ground sense lags the move; a unit
  // that is already in the air only falls.
  for (int step = 0; step < flight.liftSteps && flight.onGround(); ++step) {
    if (zx::Rigidbody* body = rb_.get()) body->velocity = {course(), flight.up, 0};
    co_await zx::NextPhysicsStep{};
  }
  bool falling = false;
  // The step limit ends the flight even if the ground is never sensed, and losing the rigidbody
  // ends it too; Land runs in either case.
  for (int step = 0; step < kMaxFlightSteps && rb_.get(); ++step) {
    zx::Rigidbody* body = rb_.get();
    // Fires once, at the first step without upward speed; a unit already falling gets it straight
    // away.
    if (!falling && body->velocity.y <= 0) {
      Trigger(animator.get(), "KnockDown_Down");
      falling = true;
    }
    if (flight.wallAhead) body->velocity = {course(), body->velocity.y, 0};
    co_await zx::NextPhysicsStep{};
    // Tested after a physics step, so the body has moved at least once before it can land.
    if (flight.onGround()) break;
  }
  Land(animator.get());
}

void UnitBody::Land(zx::Animator* animator) {
  Trigger(animator, "KnockDown_End");
  CameraEffects::Shake(CameraEffects::kLandingShake);
  zx::Effects::ShowEffect("LandDust", Position());
  zx::Sound::PlayClipAtPoint("Drop", Position());
}

// ---- Turning ---------------------------------------------------------------------

void UnitBody::TurnTowards(DIRECTION facing, float radiansPerSecond, float deltaSeconds) {
  // At 15 radians per second, a 0.02 s step allows about 17.2 degrees.
  const float maxStepDegrees = radiansPerSecond * kDegreesPerRadian * deltaSeconds;
  // A yaw of 300 is treated as -60, so the turn passes through 0, and one of 200 is pulled back to
  // 180.
  const float yaw = Facing::YawOfRotation(owner_.transform().rotation());
  // Yaw between 0 and 180 turns through the side facing the screen.
  const float current = yaw > 270 ? yaw - 360 : std::min(yaw, 180.0f);
  owner_.transform().SetRotation(zx::Quat::Euler(0, MoveTowards(current, Facing::YawOf(facing), maxStepDegrees), 0));
}

void UnitBody::Face(DIRECTION facing) { owner_.transform().SetRotation(zx::Quat::Euler(0, Facing::YawOf(facing), 0)); }
