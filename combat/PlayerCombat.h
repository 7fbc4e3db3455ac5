#pragma once
#include <optional>
#include <string>
#include <vector>

#include "combat/DIRECTION.h"
#include "combat/DamageObject.h"
#include "combat/IDamagable.h"
#include "combat/INPUTACTION.h"
#include "combat/ScopedSubscription.h"
#include "combat/UNITSTATE.h"
#include "combat/UnitBody.h"
#include "combat/Weapon.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/physics/Layers.h"

class HealthSystem;
class InputManager;
class PlayerMovement;
class UnitState;

// The hero's fighting: punch and kick chains with combos, the jump kick,
// ground attacks on knocked-down enemies, picking up and swinging weapons,
// defending, and how an enemy's hit lands (blocked, stagger or knock-down).
// On defeat it hands over to the level flow's revive offer, or shows the
// game-over screen when there is no level flow.
class PlayerCombat : public zx::Component, public IDamagable<DamageObject> {
public:
  static constexpr float kPickupReadyDelay = 0.3f;
  static constexpr float kPickupDelay = 0.2f;
  static constexpr float kStaggerPush = 1.5f;
  static constexpr float kRestartDelay = 2;
  static constexpr float kGameOverFade = 1.3f;

  // Scene fields.
  zx::ObjectRef weaponBone;
  float hitZRange = 2;
  std::vector<DamageObject> PunchCombo;
  std::vector<DamageObject> KickCombo;
  DamageObject JumpKickData;
  DamageObject GroundPunchData;
  DamageObject GroundKickData;
  bool blockAttacksFromBehind = false;
  bool comboContinueOnHit = true;
  bool resetComboChainOnChangeCombo = false;
  bool invulnerableDuringJump = false;
  bool canTurnWhileDefending = false;
  float hitRecoveryTime = 0.4f;
  float hitThreshold = 0.2f;
  float hitKnockBackForce = 1.5f;
  float GroundAttackDistance = 1.5f;
  int knockdownHitCount = 3;
  float KnockdownTimeout = 0;
  float KnockdownUpForce = 5;
  float KnockbackForce = 4;
  float KnockdownStandUpTime = 0.8f;
  std::string knockdownVoiceSFX, hitVoiceSFX, DeathVoiceSFX, defenceHitSFX;

  // Kept by the component.
  zx::Ref<zx::Animator> animator;
  zx::Ref<UnitState> playerState;
  zx::Ref<InputManager> inputManager;
  int attackNum = -1;
  DamageObject lastAttack;
  float lastAttackTime = 0;
  INPUTACTION lastAttackInput = INPUTACTION::NONE;
  DIRECTION lastAttackDirection = DIRECTION::Right;
  DIRECTION currentDirection = DIRECTION::Right;
  DIRECTION defendDirection = DIRECTION::Right;
  bool continuePunchCombo = false;
  bool continueKickCombo = false;
  bool targetHit = false;
  int hitKnockDownCount = 0;
  int hitKnockDownResetTime = 2;
  float LastHitTime = 0;
  bool isDead = false;
  bool isGrounded = false;
  zx::ObjectRef itemInRange;
  std::optional<Weapon> currentWeapon;
  zx::Vec3 fixedVelocity{};
  bool updateVelocity = false;
  int EnemyLayer = -1, DestroyableObjectLayer = -1, EnvironmentLayer = -1;
  zx::LayerMask HitLayerMask = 0;

  std::vector<UNITSTATE> AttackStates;
  std::vector<UNITSTATE> HitableStates;
  std::vector<UNITSTATE> DefendStates;

  PlayerCombat();
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // Listeners of the input manager.
  void CombatInputEvent(INPUTACTION action);
  void MovementInputEvent(zx::Vec3 dir);

  void Ready();
  void CheckForHit();
  void Hit(DamageObject d) override;
  void ItemInRange(zx::GameObject* item);
  void ItemOutOfRange(zx::GameObject* item);
  void OnLoadWeapon(Weapon weapon);
  void OnDestroyWeapon();
  const Weapon* GetCurrentWeapon() const { return currentWeapon ? &*currentWeapon : nullptr; }
  void Death();
  void GiveLife();
  // Sends "OnPickup" to the pickup in reach (a named callback of the pickup move).
  void pickupItem();

  // A knocked-down enemy lies within reach on the side the hero faces.
  bool EnemyKnockedDownNearby() const;
  // Whether the current chain may go on from `lastAttack` at this moment.
  bool InComboWindow() const;

private:
  UNITSTATE State() const;
  void SetState(UNITSTATE state);
  bool StateIn(const std::vector<UNITSTATE>& list) const;
  PlayerMovement* Movement() const;
  HealthSystem* Health() const;
  zx::Vec3 Position() const;

  bool TryPickup(INPUTACTION action);
  bool TryWeaponAttack(INPUTACTION action);
  bool TryGroundAttack(INPUTACTION action);
  bool TryComboAttack(INPUTACTION action, const std::vector<DamageObject>& combo, UNITSTATE attackState,
                      bool& continueFlag);
  bool TryJumpKick();
  void doAttack(const DamageObject& d, UNITSTATE state, INPUTACTION input);
  bool ContinueChain(const std::vector<DamageObject>& combo, UNITSTATE attackState, INPUTACTION input);
  void UpdateDefence();
  DIRECTION FacingFromRotation() const;
  void FaceDirection(DIRECTION dir);
  void Push(float velocityX);

  bool Blocks(const DamageObject& d) const;
  void BlockHit(const DamageObject& d);
  void CountHit();
  void Stagger(const DamageObject& d);
  void StartKnockDown(const DamageObject& d);
  void ScheduleWeaponDrop();

  zx::Routine JumpKickRoutine();
  zx::Routine KnockDownRoutine(zx::ObjectRef inflictor);
  zx::Routine RestartRoutine();

  ScopedSubscription<INPUTACTION> combatSubscription_;
  ScopedSubscription<zx::Vec3> movementSubscription_;
  bool hasLastAttack_ = false;
  bool comboTimed_ = false;  // lastAttackTime holds an attack's time (cleared by a missed hit)
  bool hasBeenHit_ = false;  // LastHitTime holds a hit's time
  UnitBody body_{*this, fixedVelocity, updateVelocity};
};
