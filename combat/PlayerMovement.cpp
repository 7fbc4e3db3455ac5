/*
 * Turns movement and jump input into the hero's velocity, facing and unit state, and holds him
 * back at walls and at the edge of the camera view. Input handlers choose a velocity, and
 * FixedUpdate has it applied through body_ and then cuts it at walls. FixedUpdate also refreshes
 * isGrounded and playerInCameraView, which the handlers and the jump coroutine read, so both are
 * as old as the last physics step. jumpInProgress stays set from take-off to the end of landing
 * recovery and decides whether input steers in the air or on the ground. The state held in
 * UnitState gates this: outside MovementStates, a direction is only remembered.
 */
#include "combat/PlayerMovement.h"

#include <algorithm>
#include <cmath>

#include "combat/InputManager.h"
#include "combat/UnitState.h"
#include "platform/audio/Sound.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/effects/Effects.h"
#include "platform/physics/Physics.h"
#include "platform/render/WorldProjection.h"
#include "platform/render/WorldView.h"

namespace {
constexpr float kGroundProbeLift = 0.1f;  // the ground probe reaches this far below the feet
constexpr float kStillDirection = 0.01f;

// Never overshoots: from 0 towards -5 with a step of 2, successive calls give -2, -4 and then
// exactly -5.
float MoveTowards(float current, float target, float maxStep) {
  if (std::fabs(target - current) <= maxStep) return target;
  return current + (target > current ? maxStep : -maxStep);
}
}  // namespace

// LAND is listed although InputEvent turns it away, so FixedUpdate still calls ApplyVelocity
// during landing recovery. In a state not listed here, such as KNOCKDOWN, it leaves the body's
// speed to whoever set it, apart from the cut at walls.
PlayerMovement::PlayerMovement()
    : MovementStates{UNITSTATE::IDLE, UNITSTATE::WALK, UNITSTATE::JUMPING, UNITSTATE::JUMPKICK, UNITSTATE::LAND} {}

void PlayerMovement::Awake() {
  if (!animator) animator = gameObject().GetComponent<zx::Animator>();
  body_.FindParts();
  if (!playerState) playerState = gameObject().GetComponent<UnitState>();
  // A mask of 0 counts as unset. It would match no layer, so the hero would never be grounded and
  // could not jump.
  if (CollisionLayer == 0) CollisionLayer = zx::Layers::Mask("Environment");
}

void PlayerMovement::OnEnable() {
  // The handlers capture this, so OnDisable has to drop both subscriptions to stop input from
  // reaching a disabled component.
  inputSubscription_.Set(InputManager::onInputEvent, [this](zx::Vec3 dir) { InputEvent(dir); });
  actionSubscription_.Set(InputManager::onCombatInputEvent, [this](INPUTACTION a) { InputEventAction(a); });
}

void PlayerMovement::OnDisable() {
  inputSubscription_.Reset();
  actionSubscription_.Reset();
}

// ---- State ---------------------------------------------------------------------

UNITSTATE PlayerMovement::State() const {
  const UnitState* state = playerState.get();
  // Without a UnitState the hero counts as IDLE, which is a movement state, so walking still works
  // while SetState does nothing.
  return state ? state->currentState : UNITSTATE::IDLE;
}

void PlayerMovement::SetState(UNITSTATE state) {
  if (UnitState* s = playerState.get()) s->SetState(state);
}

bool PlayerMovement::InMovementState() const {
  return std::find(MovementStates.begin(), MovementStates.end(), State()) != MovementStates.end();
}

// The speed gravity adds in one physics step, not the acceleration itself: with -10 and a step of
// 0.02 it is -0.2.
float PlayerMovement::Gravity() const { return zx::Physics::Gravity().y * zx::Time::fixedDeltaTime(); }

// ---- Physics step --------------------------------------------------------------

void PlayerMovement::FixedUpdate() {
  // Comes first because the animator flags below depend on it, and JumpRoutine watches the same
  // field to notice take-off and touchdown.
  isGrounded = CheckGrounded();
  zx::Rigidbody* body = body_.rigidbody();
  if (zx::Animator* anim = animator.get()) {
    anim->SetBool("isGrounded", isGrounded);
    // The small positive limit makes the fall begin just before the top of the jump. A knock-down
    // is left out although the hero may be airborne in it.
    const bool falling = !isGrounded && body && body->velocity.y < 0.1f && State() != UNITSTATE::KNOCKDOWN;
    anim->SetBool("Falling", falling);
    anim->SetInteger("Direction", DirectionSign(currentDirection));
  }
  playerInCameraView = InCameraView();
  if (InMovementState()) body_.ApplyVelocity();
  // Runs after ApplyVelocity so that it checks the speed just applied, and in every state, because
  // pushes also happen outside the movement states.
  if (body) StopAtWalls(*body);
}

// Knock-downs and pushes set the body's speed without asking the walk, and the
// physics does not stop a body at a wall, so each ground axis heading into a
// wall is cut here.
void PlayerMovement::StopAtWalls(zx::Rigidbody& body) const {
  // The axes are probed separately so the hero slides along a wall: a velocity of x 3 and z 2 with
  // a wall only on the x side becomes x 0 and z 2.
  if (std::fabs(body.velocity.x) > kStillDirection && WallAhead({body.velocity.x, 0, 0})) body.velocity.x = 0;
  if (std::fabs(body.velocity.z) > kStillDirection && WallAhead({0, 0, body.velocity.z})) body.velocity.z = 0;
}

// Sweeps from the middle of the capsule down to a sphere near the feet. With a radius of 0.5 the
// sphere's centre sits 0.4 above the object's position, so its bottom is 0.1 below it. Triggers do
// not count as ground, and a hero without a capsule is never grounded.
bool PlayerMovement::CheckGrounded() const {
  const zx::CapsuleCollider* c = body_.capsule();
  if (!c) return false;
  const zx::CollisionShape shape = c->WorldShape();
  const zx::Vec3 origin = transform().position();
  const zx::Vec3 centre = (shape.a + shape.b) * 0.5f;
  const zx::Vec3 foot = origin + zx::Vec3::Up() * (shape.radius - kGroundProbeLift);
  return zx::Physics::CheckCapsule(centre, foot, shape.radius, CollisionLayer, zx::QueryTriggers::Ignore);
}

bool PlayerMovement::WallAhead(zx::Vec3 worldDirection) const {
  return body_.WallAhead(worldDirection, lookAheadDistance, CollisionLayer);
}

// The side view shows a band of world x; the hero is in view while a box of
// its radius, `frustrumDistance` ahead of it, still reaches into that band.
// Without a view in the scene there is no edge to stop at.
bool PlayerMovement::InCameraView() {
  const zx::WorldView* view = CameraView();
  if (!view) return true;
  const zx::WorldProjection projection(view, zx::Screen::width(), zx::Screen::height());
  const float radius = body_.Radius();
  const float aheadX = transform().position().x + DirectionSign(currentDirection) * frustrumDistance;
  // World x grows to the left of the screen.
  const float leftEdge = projection.ScreenX(aheadX + radius);
  const float rightEdge = projection.ScreenX(aheadX - radius);
  // Partial overlap is enough: a box spanning screen x -30 to 20 is in view, one spanning -50 to
  // -10 is not.
  return rightEdge >= 0 && leftEdge <= static_cast<float>(zx::Screen::width());
}

bool PlayerMovement::HeadsIntoView(float velocityX) {
  const zx::WorldView* view = CameraView();
  if (!view) return true;
  const zx::WorldProjection projection(view, zx::Screen::width(), zx::Screen::height());
  // World x grows to the left of the screen: from the left half, -x leads in.
  const bool onLeftHalf = projection.ScreenX(transform().position().x) < static_cast<float>(zx::Screen::width()) / 2;
  // On a screen 1920 wide, a hero at screen x 100 is on the left half, so -3 leads in and 3 leads
  // out. Zero counts as not leading in, which is harmless because the caller then sets it to zero
  // again.
  return onLeftHalf ? velocityX < 0 : velocityX > 0;
}

const zx::WorldView* PlayerMovement::CameraView() {
  const zx::WorldView* view = cameraView_.get();
  // The found view is kept between calls and searched for again once it is gone or disabled. The
  // result can be null, and both callers treat that as having no edge.
  if (view && view->enabled()) return view;
  cameraView_ = zx::WorldProjection::FindView(gameObject().world());
  return cameraView_.get();
}

// ---- Movement ------------------------------------------------------------------

void PlayerMovement::InputEvent(zx::Vec3 dir) {
  // Stored before the checks, so the field holds the latest input even when the hero cannot act on
  // it.
  inputDirection = dir;
  if (!InMovementState() || isDead || State() == UNITSTATE::LAND) return;
  if (jumpInProgress) {
    MoveInAir(dir);
    return;
  }
  MoveOnGround(dir);
}

void PlayerMovement::MoveOnGround(zx::Vec3 dir) {
  // SetVelocity replaces the whole velocity, so the current vertical speed plus one step of
  // gravity is carried along; otherwise walking off a ledge would not build up a fall.
  const float vy = body_.VerticalSpeed() + Gravity();
  if (std::fabs(dir.x) > kStillDirection) currentDirection = dir.x > 0 ? DIRECTION::Right : DIRECTION::Left;
  // Input x is negated because world x grows to the left of the screen: pressing right with a
  // walkSpeed of 3 gives x -3.
  const zx::Vec3 along{-dir.x * walkSpeed, 0, -dir.y * ZSpeed};
  const bool moving = along.Length() > kStillDirection;
  zx::Vec3 walk = along;
  // At the edge of the view only depth moves are left, so the hero can still
  // line up with enemies and get back into the picture by turning round.
  // A hero knocked out past the edge may always walk back towards the picture.
  if (!playerInCameraView && !HeadsIntoView(walk.x)) walk.x = 0;
  // The second length test catches a hero pushing straight out of the view: his x was cut to 0, so
  // he goes IDLE instead of walking on the spot. The wall probe uses the direction before that
  // cut, and a wall there stops both axes.
  if (moving && walk.Length() > kStillDirection && !WallAhead(along)) {
    SetVelocity({walk.x, vy, walk.z});
    SetState(UNITSTATE::WALK);
    if (zx::Animator* anim = animator.get()) anim->SetFloat("MovementSpeed", walk.Length());
  } else {
    SetVelocity({0, vy, 0});
    SetState(UNITSTATE::IDLE);
    if (zx::Animator* anim = animator.get()) anim->SetFloat("MovementSpeed", 0);
  }
  LookToDir(currentDirection);
}

void PlayerMovement::MoveInAir(zx::Vec3 dir) {
  if (std::fabs(dir.x) > kStillDirection) currentDirection = dir.x > 0 ? DIRECTION::Right : DIRECTION::Left;
  LookToDir(currentDirection);
  const zx::Rigidbody* body = body_.rigidbody();
  // Turning above works even without air control; only the change of speed is skipped, so the jump
  // keeps its momentum.
  if (!AllowAirControl || !body) return;
  // The most one call may change the speed: acceleration 3, top speed 4 and a frame of 0.02 give
  // 0.24. With no input the target is 0, so the same step brakes the hero. Vertical speed is kept
  // as the body has it.
  const float step = AirAcceleration * AirMaxSpeed * zx::Time::deltaTime();
  zx::Vec3 v = body->velocity;
  v.x = MoveTowards(v.x, -dir.x * AirMaxSpeed, step);
  if (AllowDepthJumping) v.z = MoveTowards(v.z, -dir.y * ZSpeed, step);
  SetVelocity(v);
}

void PlayerMovement::LookToDir(DIRECTION dir) {
  body_.TurnTowards(dir, isGrounded ? rotationSpeed : jumpRotationSpeed, zx::Time::deltaTime());
}

// Turns at once, unlike LookToDir. currentDirection must change too, or the next movement input
// without a sideways part would turn the hero back. Values other than Left and Right are ignored.
void PlayerMovement::SetDirection(DIRECTION dir) {
  if (dir != DIRECTION::Left && dir != DIRECTION::Right) return;
  currentDirection = dir;
  body_.Face(dir);
}

void PlayerMovement::SetVelocity(zx::Vec3 velocity) { body_.SetVelocity(velocity); }

// ---- Jump ----------------------------------------------------------------------

void PlayerMovement::InputEventAction(INPUTACTION action) {
  if (action != INPUTACTION::JUMP) return;
  // A jump lasts until its landing has recovered, so a press during LAND does nothing.
  if (!InMovementState() || isDead || jumpInProgress || State() == UNITSTATE::JUMPING || !isGrounded) return;
  StopAllCoroutines();
  StartCoroutine(JumpRoutine());
}

zx::Routine PlayerMovement::JumpRoutine() {
  jumpInProgress = true;
  SetState(UNITSTATE::JUMPING);
  if (zx::Animator* anim = animator.get()) {
    anim->SetBool("JumpInProgress", true);
    anim->SetTrigger("JumpUp");
  }
  zx::Effects::ShowEffect("JumpDust", transform().position());
  if (!jumpUpVoice.empty()) zx::Sound::PlayClipAtPoint(jumpUpVoice, transform().position());

  co_await zx::NextPhysicsStep{};
  // The probe reaches slightly below the feet, so one step of upward speed may not clear it: at 4
  // and a step of 0.02 the hero rises only 0.08. The speed is therefore renewed until the ground
  // is lost, which needs a JumpForce strong enough to lift him.
  while (isGrounded) {
    if (zx::Rigidbody* body = body_.rigidbody()) body->velocity.y = JumpForce;
    co_await zx::NextPhysicsStep{};
  }
  while (!isGrounded) co_await zx::NextPhysicsStep{};
  Land();
  co_await zx::WaitForSeconds{landRecoveryTime};
  jumpInProgress = false;
  // Another state may have been set during the recovery wait, and it must not be overwritten with
  // IDLE.
  if (State() == UNITSTATE::LAND) SetState(UNITSTATE::IDLE);
}

void PlayerMovement::Land() {
  SetState(UNITSTATE::LAND);
  // Stops the slide on touchdown but leaves vertical speed to the physics.
  if (zx::Rigidbody* body = body_.rigidbody()) body->velocity = {0, body->velocity.y, 0};
  updateVelocity = false;
  if (zx::Animator* anim = animator.get()) {
    anim->SetFloat("MovementSpeed", 0);
    anim->SetBool("JumpInProgress", false);
    anim->SetBool("JumpKickActive", false);
  }
  zx::Effects::ShowEffect("LandDust", transform().position());
  zx::Sound::PlayClipAtPoint("FootStep", transform().position());
  if (!jumpLandVoice.empty()) zx::Sound::PlayClipAtPoint(jumpLandVoice, transform().position());
}

// Stopping the coroutine skips its own ending, so the flag and animator values are reset here. If
// jumpInProgress stayed set, later jumps would be refused and walking input would go to MoveInAir.
// The unit state is left as it is, for the caller to set.
void PlayerMovement::CancelJump() {
  StopAllCoroutines();
  jumpInProgress = false;
  if (zx::Animator* anim = animator.get()) {
    anim->SetBool("JumpInProgress", false);
    anim->SetBool("JumpKickActive", false);
  }
}

void PlayerMovement::Death() {
  // Both input handlers check this flag, and nothing in this class clears it again. Vertical speed
  // is kept below so that a hero defeated in mid-air still falls.
  isDead = true;
  CancelJump();
  if (zx::Rigidbody* body = body_.rigidbody()) body->velocity = {0, body->velocity.y, 0};
  updateVelocity = false;
}

// Tuning values and values that change during play, such as jumpInProgress, are both registered.
// animator and playerState are not; Awake looks them up when they are empty.
ZX_REGISTER(PlayerMovement) {
  ZX_FIELD(PlayerMovement, walkSpeed);
  ZX_FIELD(PlayerMovement, ZSpeed);
  ZX_FIELD(PlayerMovement, JumpForce);
  ZX_FIELD(PlayerMovement, AllowAirControl);
  ZX_FIELD(PlayerMovement, AllowDepthJumping);
  ZX_FIELD(PlayerMovement, AirAcceleration);
  ZX_FIELD(PlayerMovement, AirMaxSpeed);
  ZX_FIELD(PlayerMovement, rotationSpeed);
  ZX_FIELD(PlayerMovement, jumpRotationSpeed);
  ZX_FIELD(PlayerMovement, lookAheadDistance);
  ZX_FIELD(PlayerMovement, landRecoveryTime);
  ZX_FIELD(PlayerMovement, CollisionLayer);
  ZX_FIELD(PlayerMovement, jumpUpVoice);
  ZX_FIELD(PlayerMovement, jumpLandVoice);
  ZX_FIELD(PlayerMovement, frustrumDistance);
  ZX_FIELD(PlayerMovement, currentDirection);
  ZX_FIELD(PlayerMovement, inputDirection);
  ZX_FIELD(PlayerMovement, jumpInProgress);
  ZX_FIELD(PlayerMovement, isGrounded);
  ZX_FIELD(PlayerMovement, isDead);
  ZX_FIELD(PlayerMovement, fixedVelocity);
  ZX_FIELD(PlayerMovement, updateVelocity);
  ZX_FIELD(PlayerMovement, playerInCameraView);
  ZX_FIELD(PlayerMovement, MovementStates);
  ZX_METHOD(PlayerMovement, InputEvent);
  ZX_METHOD(PlayerMovement, InputEventAction);
  ZX_METHOD(PlayerMovement, SetDirection);
  ZX_METHOD(PlayerMovement, SetVelocity);
  ZX_METHOD(PlayerMovement, CancelJump);
  ZX_METHOD(PlayerMovement, Death);
}
