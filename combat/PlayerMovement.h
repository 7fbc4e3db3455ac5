#pragma once
#include <string>
#include <vector>

#include "combat/DIRECTION.h"
#include "combat/INPUTACTION.h"
#include "combat/ScopedSubscription.h"
#include "combat/UNITSTATE.h"
#include "combat/UnitBody.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/physics/Layers.h"

class UnitState;
namespace zx {
class WorldView;
}

// Moves the hero over the level plane from the input manager's direction,
// keeps it inside the camera's view and out of walls, and performs the jump.
// The world x axis points to the left of the screen, so pushing right moves
// towards negative x; pushing up moves towards negative z.
class PlayerMovement : public zx::Component {
public:
  float walkSpeed = 3;
  float ZSpeed = 1.5f;
  float JumpForce = 8;
  bool AllowAirControl = false;
  bool AllowDepthJumping = false;
  float AirAcceleration = 3;
  float AirMaxSpeed = 3;
  float rotationSpeed = 15;      // radians per second, on the ground
  float jumpRotationSpeed = 30;  // radians per second, in the air
  float lookAheadDistance = 0.2f;
  float landRecoveryTime = 0.1f;
  zx::LayerMask CollisionLayer = 0;  // "Environment" when left empty
  std::string jumpUpVoice;
  std::string jumpLandVoice;
  float frustrumDistance = 1;

  DIRECTION currentDirection = DIRECTION::Right;
  zx::Vec3 inputDirection{};
  bool jumpInProgress = false;
  bool isGrounded = false;
  bool isDead = false;
  zx::Vec3 fixedVelocity{};
  bool updateVelocity = false;
  bool playerInCameraView = true;
  std::vector<UNITSTATE> MovementStates;

  zx::Ref<zx::Animator> animator;
  zx::Ref<UnitState> playerState;

  PlayerMovement();
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

  // Listeners of the input manager.
  void InputEvent(zx::Vec3 dir);
  void InputEventAction(INPUTACTION action);

  // Faces `dir` at once (attacks, knock-downs).
  void SetDirection(DIRECTION dir);
  // Applied at the next physics step while the state allows movement.
  void SetVelocity(zx::Vec3 velocity);
  // Ends a jump in progress without landing it (the hero was knocked out of it).
  void CancelJump();
  void Death();

private:
  bool InMovementState() const;
  UNITSTATE State() const;
  void SetState(UNITSTATE state);
  bool CheckGrounded() const;
  bool WallAhead(zx::Vec3 worldDirection) const;
  void StopAtWalls(zx::Rigidbody& body) const;
  bool InCameraView();
  // A walk along x at `velocityX` leads towards the middle of the view.
  bool HeadsIntoView(float velocityX);
  const zx::WorldView* CameraView();
  void MoveOnGround(zx::Vec3 dir);
  void MoveInAir(zx::Vec3 dir);
  void LookToDir(DIRECTION dir);
  float Gravity() const;
  zx::Routine JumpRoutine();
  void Land();

  // Found once: a search walks every object of the scene.
  zx::Ref<const zx::WorldView> cameraView_;
  ScopedSubscription<zx::Vec3> inputSubscription_;
  ScopedSubscription<INPUTACTION> actionSubscription_;
  UnitBody body_{*this, fixedVelocity, updateVelocity};
};
