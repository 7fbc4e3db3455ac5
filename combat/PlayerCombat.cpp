/*
 * Runs the hero's side of a fight around the state held in UnitState. An input event starts a
 * pickup or an attack, and a delayed Ready then either plays the queued combo entry or returns to
 * IDLE. CheckForHit and JumpKickRoutine turn lastAttack into blows, while Hit receives the
 * enemies' blows and ends in a block, a stagger, a knock-down or death. The state lists decide
 * which of these may begin. Each delayed call or coroutine belongs to one action, so whatever
 * interrupts that action must cancel it first.
 */
#include "combat/PlayerCombat.h"

#include <algorithm>
#include <cmath>

#include "combat/CameraEffects.h"
#include "combat/DamageObjectValue.h"
#include "combat/Facing.h"
#include "combat/GameManagerLink.h"
#include "combat/HealthSystem.h"
#include "combat/HitCheck.h"
#include "combat/IEnemyRoster.h"
#include "combat/InputManager.h"
#include "combat/ObjectTemplates.h"
#include "combat/PlayerMovement.h"
#include "combat/UIManager.h"
#include "combat/UnitState.h"
#include "platform/audio/Sound.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Messaging.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/effects/Effects.h"

namespace {
constexpr float kJumpKickDelay = 0.1f;
constexpr float kKnockDownSettle = 0.5f;  // horizontal slide after landing from a knock-down
constexpr int kLiftOffSteps = 10;

float Now() { return zx::Time::time(); }
}  // namespace

// PUNCH and KICK allow attacks so that a press can queue the next combo entry, and JUMPING so that
// it can reach TryJumpKick. HIT is hitable so that quick blows can add up to a knock-down, while
// KNOCKDOWN, STANDUP and DEATH are left out so that a hero on the floor takes no more.
PlayerCombat::PlayerCombat()
    : AttackStates{UNITSTATE::IDLE, UNITSTATE::WALK, UNITSTATE::JUMPING, UNITSTATE::PUNCH, UNITSTATE::KICK,
                   UNITSTATE::DEFEND},
      HitableStates{UNITSTATE::DEFEND, UNITSTATE::HIT,   UNITSTATE::IDLE,       UNITSTATE::LAND,
                    UNITSTATE::PUNCH,  UNITSTATE::KICK,  UNITSTATE::THROW,      UNITSTATE::WALK,
                    UNITSTATE::GROUNDKICK, UNITSTATE::GROUNDPUNCH},
      DefendStates{UNITSTATE::IDLE, UNITSTATE::DEFEND, UNITSTATE::WALK} {}

// ---- Lifecycle -----------------------------------------------------------------

void PlayerCombat::Awake() {
  if (!animator) animator = gameObject().GetComponent<zx::Animator>();
  if (!playerState) playerState = gameObject().GetComponent<UnitState>();
  body_.FindParts();
}

void PlayerCombat::OnEnable() {
  // The handlers capture this, so OnDisable has to drop both subscriptions or the events would go
  // on calling a disabled hero.
  combatSubscription_.Set(InputManager::onCombatInputEvent, [this](INPUTACTION a) { CombatInputEvent(a); });
  movementSubscription_.Set(InputManager::onInputEvent, [this](zx::Vec3 dir) { MovementInputEvent(dir); });
}

void PlayerCombat::OnDisable() {
  combatSubscription_.Reset();
  movementSubscription_.Reset();
}

void PlayerCombat::Start() {
  inputManager = InputManager::instance.get();
  EnemyLayer = zx::Layers::NameToLayer("Enemy");
  DestroyableObjectLayer = zx::Layers::NameToLayer("DestroyableObject");
  EnvironmentLayer = zx::Layers::NameToLayer("Environment");
  HitLayerMask = zx::Layers::Bit(EnemyLayer) | zx::Layers::Bit(DestroyableObjectLayer);
  // The search keeps JUMPING from being added twice when the list already holds it.
  if (!invulnerableDuringJump && std::find(HitableStates.begin(), HitableStates.end(), UNITSTATE::JUMPING) ==
                                     HitableStates.end())
    HitableStates.push_back(UNITSTATE::JUMPING);
  const std::string& name = gameObject().name();
  if (!animator) zx::Log::Write("No player animator found inside " + name);
  if (!playerState) zx::Log::Write("No playerState component found on " + name);
  if (!body_.rigidbody()) zx::Log::Write("No rigidbody component found on " + name);
}

void PlayerCombat::Update() {
  // Read first, because UpdateDefence does nothing in the air. Without an animator the last value
  // stays.
  if (const zx::Animator* anim = animator.get()) isGrounded = anim->GetBool("isGrounded");
  UpdateDefence();
}

void PlayerCombat::FixedUpdate() { body_.ApplyVelocity(); }

// ---- Helpers -------------------------------------------------------------------

UNITSTATE PlayerCombat::State() const {
  // Without a UnitState the hero reads as IDLE, so attacks may start, but CheckForHit then sees no
  // striking state and delivers nothing.
  const UnitState* state = playerState.get();
  return state ? state->currentState : UNITSTATE::IDLE;
}

void PlayerCombat::SetState(UNITSTATE state) {
  if (UnitState* s = playerState.get()) s->SetState(state);
}

bool PlayerCombat::StateIn(const std::vector<UNITSTATE>& list) const {
  return std::find(list.begin(), list.end(), State()) != list.end();
}

PlayerMovement* PlayerCombat::Movement() const { return gameObject().GetComponent<PlayerMovement>(); }
HealthSystem* PlayerCombat::Health() const { return gameObject().GetComponent<HealthSystem>(); }
zx::Vec3 PlayerCombat::Position() const { return body_.Position(); }

void PlayerCombat::FaceDirection(DIRECTION dir) {
  if (PlayerMovement* movement = Movement()) movement->SetDirection(dir);
}

DIRECTION PlayerCombat::FacingFromRotation() const { return Facing::FromYaw(Facing::YawOfRotation(transform().rotation())); }

// ---- Defence -------------------------------------------------------------------

void PlayerCombat::UpdateDefence() {
  // A defend button held during a punch or a stagger has no effect until Ready brings back IDLE;
  // the next Update then raises the guard.
  if (isDead || !isGrounded || !StateIn(DefendStates)) return;
  const bool held = InputManager::defendKeyDown;
  if (zx::Animator* anim = animator.get()) anim->SetBool("Defend", held);
  if (held) {
    // Movement input goes on changing currentDirection while the hero defends. Taking it back from
    // the body's rotation undoes that, so the guard keeps its side.
    if (!canTurnWhileDefending) currentDirection = FacingFromRotation();
    defendDirection = currentDirection;
    FaceDirection(currentDirection);
    // A blocked hit's push-back is left to play out.
    if (!body_.pushing()) body_.Stop();
    SetState(UNITSTATE::DEFEND);
  } else if (State() == UNITSTATE::DEFEND) {
    // Only a hero who was defending is sent to IDLE; one in WALK keeps its state.
    SetState(UNITSTATE::IDLE);
  }
}

// ---- Input ---------------------------------------------------------------------

void PlayerCombat::MovementInputEvent(zx::Vec3 dir) {
  // Only notes the side wanted; the body turns when an attack or the defence calls FaceDirection.
  // Input that is purely vertical keeps the last side.
  if (std::fabs(dir.x) > 0.01f) currentDirection = dir.x > 0 ? DIRECTION::Right : DIRECTION::Left;
}

void PlayerCombat::CombatInputEvent(INPUTACTION action) {
  if (!StateIn(AttackStates) || isDead) return;
  if (action != INPUTACTION::PUNCH && action != INPUTACTION::KICK) return;
  // The first to accept takes the press. A punch beside an item picks it up, a punch with a weapon
  // in hand swings it, and an enemy on the floor is tried before the normal combo.
  if (TryPickup(action) || TryWeaponAttack(action) || TryGroundAttack(action)) return;
  // At -1 the next attack inside the combo window steps to entry 0, so changing from punch to kick
  // starts the kicks at their first entry.
  if (resetComboChainOnChangeCombo && action != lastAttackInput) attackNum = -1;
  if (action == INPUTACTION::PUNCH && TryComboAttack(action, PunchCombo, UNITSTATE::PUNCH, continuePunchCombo)) return;
  if (action == INPUTACTION::KICK && TryComboAttack(action, KickCombo, UNITSTATE::KICK, continueKickCombo)) return;
  // TryComboAttack takes every press on the ground, so this is reached only in the air, where a
  // punch gives a jump kick too.
  TryJumpKick();
}

bool PlayerCombat::TryPickup(INPUTACTION action) {
  // With a weapon already held the press falls through to TryWeaponAttack.
  if (action != INPUTACTION::PUNCH || !itemInRange || !isGrounded || currentWeapon) return false;
  if (zx::Animator* anim = animator.get()) anim->SetTrigger("Pickup");
  SetState(UNITSTATE::PICKUPITEM);
  body_.Stop();
  Invoke("Ready", kPickupReadyDelay);
  Invoke("pickupItem", kPickupDelay);
  return true;
}

void PlayerCombat::pickupItem() {
  // Runs after a delay, in which the item may have gone or been forgotten, so the reference is
  // looked up again.
  if (zx::GameObject* item = itemInRange.get()) zx::SendMessage(*item, "OnPickup", zx::Value(gameObject().id()));
}

bool PlayerCombat::TryWeaponAttack(INPUTACTION action) {
  if (action != INPUTACTION::PUNCH || !currentWeapon || !isGrounded) return false;
  Weapon& weapon = *currentWeapon;
  SetState(UNITSTATE::USEWEAPON);
  FaceDirection(currentDirection);
  body_.Stop();
  // Marks the blow as the weapon's, which is how CheckForHit knows to wear the weapon down when it
  // lands.
  lastAttackInput = INPUTACTION::WEAPONATTACK;
  // A copy, so the blow keeps its record even after the weapon has been dropped.
  lastAttack = weapon.damageObject;
  lastAttack.inflictor = &gameObject();
  lastAttackTime = Now();
  lastAttackDirection = currentDirection;
  hasLastAttack_ = true;
  targetHit = false;
  if (zx::Animator* anim = animator.get()) anim->SetTrigger(lastAttack.animTrigger);
  zx::Sound::PlayClipAtPoint(weapon.useSound, Position());
  Invoke("Ready", lastAttack.duration);
  // This type wears with each swing, hit or miss; a hit is reported separately, through
  // onHitSomething in CheckForHit.
  if (weapon.degenerateType == DEGENERATETYPE::DEGENERATEONUSE) weapon.useWeapon();
  if (weapon.IsSpent()) ScheduleWeaponDrop();
  return true;
}

void PlayerCombat::ScheduleWeaponDrop() {
  // Both the swing and its hit can find the weapon spent, and one pending drop is enough.
  if (IsInvoking("OnDestroyWeapon")) return;
  // The weapon stays in hand until the swing ends: for a swing begun at 10.0 that lasts 0.6, a
  // call at 10.2 drops it 0.4 seconds later. A swing already over gives 0.
  const float remaining = std::max(0.0f, lastAttackTime + lastAttack.duration - Now());
  Invoke("OnDestroyWeapon", remaining);
}

bool PlayerCombat::TryGroundAttack(INPUTACTION action) {
  if (!isGrounded) return false;
  const bool punch = action == INPUTACTION::PUNCH;
  // A punch during a punch, or a kick during a kick, is left to the combo so that it can queue the
  // next entry.
  if (State() == (punch ? UNITSTATE::PUNCH : UNITSTATE::KICK) || !EnemyKnockedDownNearby()) return false;
  const DamageObject& attack = punch ? GroundPunchData : GroundKickData;
  if (!attack.HasTrigger()) return false;
  doAttack(attack, punch ? UNITSTATE::GROUNDPUNCH : UNITSTATE::GROUNDKICK, action);
  return true;
}

bool PlayerCombat::TryComboAttack(INPUTACTION action, const std::vector<DamageObject>& combo, UNITSTATE attackState,
                                  bool& continueFlag) {
  // False only in the air. On the ground the press counts as handled even when nothing starts,
  // which keeps CombatInputEvent from going on to the jump kick.
  if (!isGrounded) return false;
  const int lastIndex = static_cast<int>(combo.size()) - 1;
  const UNITSTATE state = State();
  if (state != UNITSTATE::PUNCH && state != UNITSTATE::KICK) {
    // Take three entries, entry 0 begun at 5.0, a duration of 0.4 and a comboResetTime of 0.5. A
    // press at 5.7 is before 5.9 and plays entry 1; one at 6.0 starts again at entry 0, as does
    // any press after entry 2.
    if (InComboWindow() && !continueFlag && attackNum < lastIndex)
      ++attackNum;
    else
      attackNum = 0;
    // An empty combo has lastIndex -1, so the range test fails before the list is indexed.
    if (attackNum >= 0 && attackNum <= lastIndex && combo[attackNum].HasTrigger())
      doAttack(combo[attackNum], attackState, action);
    return true;
  }
  // A press during the same kind of attack queues the next entry of the chain.
  if (state == attackState && !continueFlag && attackNum < lastIndex) continueFlag = true;
  return true;
}

bool PlayerCombat::TryJumpKick() {
  if (isGrounded || !JumpKickData.HasTrigger()) return false;
  doAttack(JumpKickData, UNITSTATE::JUMPKICK, INPUTACTION::KICK);
  StartCoroutine(JumpKickRoutine());
  return true;
}

bool PlayerCombat::InComboWindow() const {
  // hasLastAttack_ keeps the window shut before the first attack, and comboTimed_ keeps it shut
  // after Ready has ended a chain for missing.
  return hasLastAttack_ && comboTimed_ && Now() < lastAttackTime + lastAttack.duration + lastAttack.comboResetTime;
}

void PlayerCombat::doAttack(const DamageObject& d, UNITSTATE state, INPUTACTION input) {
  if (zx::Animator* anim = animator.get()) anim->SetTrigger(d.animTrigger);
  SetState(state);
  // Copied so that the inflictor can be filled in without changing the combo's own entry.
  lastAttack = d;
  lastAttack.inflictor = &gameObject();
  lastAttackTime = Now();
  hasLastAttack_ = true;
  comboTimed_ = true;
  // Cleared for each attack, set again by a strike that lands, and read by Ready when the attack
  // ends.
  targetHit = false;
  lastAttackInput = input;
  lastAttackDirection = currentDirection;
  FaceDirection(currentDirection);
  body_.Stop();
  // A jump kick has no fixed length. It lasts until something changes the state, and
  // JumpKickRoutine ends it if the hero is on the ground with no jump in progress.
  if (state != UNITSTATE::JUMPKICK) Invoke("Ready", d.duration);
}

// ---- End of an attack or stagger -----------------------------------------------

void PlayerCombat::Ready() {
  // With comboContinueOnHit a miss drops the queued entry and shuts the combo window, so the next
  // press begins at entry 0.
  if (comboContinueOnHit && !targetHit) {
    lastAttackTime = 0;
    comboTimed_ = false;
    continuePunchCombo = continueKickCombo = false;
  }
  // A continued attack schedules its own Ready, so the hero must not pass through IDLE here.
  if (continuePunchCombo && ContinueChain(PunchCombo, UNITSTATE::PUNCH, INPUTACTION::PUNCH)) return;
  if (continueKickCombo && ContinueChain(KickCombo, UNITSTATE::KICK, INPUTACTION::KICK)) return;
  continuePunchCombo = continueKickCombo = false;
  SetState(UNITSTATE::IDLE);
}

bool PlayerCombat::ContinueChain(const std::vector<DamageObject>& combo, UNITSTATE attackState, INPUTACTION input) {
  continuePunchCombo = continueKickCombo = false;
  const int lastIndex = static_cast<int>(combo.size()) - 1;
  // With three entries the chain runs 0, 1, 2 and back to 0. An empty list gives 0, which is above
  // its lastIndex of -1, and the next test ends the chain.
  attackNum = attackNum < lastIndex ? attackNum + 1 : 0;
  if (attackNum > lastIndex || !combo[attackNum].HasTrigger()) return false;
  doAttack(combo[attackNum], attackState, input);
  return true;
}

// ---- Delivering hits -----------------------------------------------------------

void PlayerCombat::CheckForHit() {
  static const std::vector<UNITSTATE> kStriking{UNITSTATE::PUNCH, UNITSTATE::KICK, UNITSTATE::GROUNDPUNCH,
                                                UNITSTATE::GROUNDKICK, UNITSTATE::USEWEAPON};
  // A clip that plays on after the hero was interrupted strikes nothing.
  if (!StateIn(kStriking)) return;
  // Uses the side noted when the attack began, so steering the other way in mid-swing doesn't move
  // the hit box behind the hero's back.
  const HitCheck::Attack attack{&lastAttack, Position(), DirectionSign(lastAttackDirection), hitZRange, HitLayerMask};
  targetHit = HitCheck::Deliver(attack);
  if (!targetHit || lastAttackInput != INPUTACTION::WEAPONATTACK || !currentWeapon) return;
  currentWeapon->onHitSomething();
  if (currentWeapon->IsSpent()) ScheduleWeaponDrop();
}

zx::Routine PlayerCombat::JumpKickRoutine() {
  if (zx::Animator* anim = animator.get()) anim->SetBool("JumpKickActive", true);
  co_await zx::WaitForSeconds{kJumpKickDelay};
  // The box is tested again on each physics step while the hero flies. Ids already struck are
  // skipped, so one kick hits each target once but can still reach new ones.
  std::vector<zx::ObjectId> struck;
  while (State() == UNITSTATE::JUMPKICK) {
    const HitCheck::Attack kick{&lastAttack, Position(), DirectionSign(lastAttackDirection), hitZRange, HitLayerMask};
    for (zx::GameObject* target : HitCheck::Strike(kick, struck)) {
      struck.push_back(target->id());
      targetHit = true;
      CameraEffects::Shake(CameraEffects::kHitShake);
    }
    // A kick that somehow lands without a jump to end it must not hang in JUMPKICK.
    const PlayerMovement* movement = Movement();
    if (isGrounded && (!movement || !movement->jumpInProgress)) {
      SetState(UNITSTATE::IDLE);
      break;
    }
    co_await zx::NextPhysicsStep{};
  }
}

bool PlayerCombat::EnemyKnockedDownNearby() const {
  const IEnemyRoster* roster = IEnemyRoster::Current();
  if (!roster) return false;
  const zx::GameObject& self = gameObject();
  const IEnemyRoster::Enemy* nearest = nullptr;
  float nearestDistance = 0;
  // Kept in a local because nearest points into it until the return.
  std::vector<IEnemyRoster::Enemy> enemies = roster->Enemies();
  for (const IEnemyRoster::Enemy& enemy : enemies) {
    const zx::GameObject* object = enemy.object.get();
    if (!object || !Facing::IsFacing(currentDirection, self, *object)) continue;
    const float distance = zx::Vec3::Distance(object->transform().position(), Position());
    if (distance > GroundAttackDistance || (nearest && distance >= nearestDistance)) continue;
    nearest = &enemy;
    nearestDistance = distance;
  }
  // The nearest faced enemy decides alone. With one standing at 0.8 and one lying at 1.2, both in
  // range, the answer is false and the press goes to the normal combo.
  return nearest && nearest->state == UNITSTATE::KNOCKDOWNGROUNDED;
}

// ---- Receiving hits ------------------------------------------------------------

void PlayerCombat::Hit(DamageObject d) {
  // With a threshold of 0.2 and a hit counted at 10.0, a blow at 10.1 is ignored and one at 10.3
  // lands. Blocked blows don't reach CountHit, so they don't start this pause.
  if ((hasBeenHit_ && Now() < LastHitTime + hitThreshold) || !StateIn(HitableStates)) return;
  // The Ready of an interrupted attack, or of an earlier stagger, would otherwise end the new
  // reaction too soon.
  CancelInvoke("Ready");
  CameraEffects::Shake(CameraEffects::kHitShake);
  if (Blocks(d)) {
    BlockHit(d);
    return;
  }
  if (zx::Animator* anim = animator.get()) anim->SetBool("Defend", false);
  // Counted before the knock-down test below, so this blow is part of the total.
  CountHit();
  zx::Effects::ShowEffect("HitEffect", body_.EffectPoint());
  if (d.knockDown) CameraEffects::HitStop(CameraEffects::kHeavyHitStop);
  // Whatever was queued belonged to the interrupted attack.
  continuePunchCombo = continueKickCombo = false;
  HealthSystem* health = Health();
  if (health) health->SubstractHealth(d.damage);
  // SubstractHealth sends "Death" when health reaches 0. Going on from there would replace the
  // DEATH state with a stagger or a knock-down.
  if (isDead || (health && health->isDead())) return;
  // A blow in the air knocks the hero down whatever the count.
  const bool knockDown = hitKnockDownCount >= knockdownHitCount || !isGrounded || d.knockDown;
  if (knockDown && State() != UNITSTATE::KNOCKDOWN)
    StartKnockDown(d);
  else
    Stagger(d);
}

bool PlayerCombat::Blocks(const DamageObject& d) const {
  if (State() != UNITSTATE::DEFEND || d.DefenceOverride) return false;
  const zx::GameObject* inflictor = d.inflictor.get();
  // A blow whose inflictor is gone counts as coming from behind, so only blockAttacksFromBehind
  // can stop it.
  const bool facing = inflictor && Facing::IsFacing(currentDirection, gameObject(), *inflictor);
  return facing || blockAttacksFromBehind;
}

void PlayerCombat::BlockHit(const DamageObject& d) {
  const zx::GameObject* inflictor = d.inflictor.get();
  const bool facing = inflictor && Facing::IsFacing(currentDirection, gameObject(), *inflictor);
  zx::Effects::ShowEffect("DefendEffect", body_.EffectPoint());
  zx::Sound::PlayClipAtPoint(defenceHitSFX, body_.EffectPoint());
  // A blow from the front pushes against the facing and one from behind pushes along it, so the
  // hero moves away from the attacker either way.
  const float force = facing ? -hitKnockBackForce : hitKnockBackForce;
  Push(force * static_cast<float>(DirectionSign(currentDirection)));
}

void PlayerCombat::CountHit() {
  const float now = Now();
  // Measured against the previous hit, so it must come before LastHitTime is overwritten. With a
  // reset time of 2, hits at 1.0, 2.5 and 5.0 give counts of 1, 2 and 1.
  const bool quick = hasBeenHit_ && now - LastHitTime < static_cast<float>(hitKnockDownResetTime);
  hitKnockDownCount = quick ? hitKnockDownCount + 1 : 1;
  LastHitTime = now;
  hasBeenHit_ = true;
}

void PlayerCombat::Stagger(const DamageObject& d) {
  if (PlayerMovement* movement = Movement()) movement->CancelJump();
  if (zx::Animator* anim = animator.get()) anim->SetTrigger("Hit" + std::to_string(zx::Random::Range(1, 3)));
  // Old motion is stopped before the push starts, so that it doesn't cancel the push.
  body_.Stop();
  SetState(UNITSTATE::HIT);
  const zx::GameObject* inflictor = d.inflictor.get();
  const bool facing = inflictor && Facing::IsFacing(currentDirection, gameObject(), *inflictor);
  Push((facing ? -kStaggerPush : kStaggerPush) * static_cast<float>(DirectionSign(currentDirection)));
  zx::Sound::PlayClipAtPoint(d.hitSFX, Position());
  zx::Sound::PlayClipAtPoint(hitVoiceSFX, Position());
  // This brings the hero out of HIT. Another blow cancels it in Hit and a new stagger starts the
  // wait again.
  Invoke("Ready", hitRecoveryTime);
}

void PlayerCombat::StartKnockDown(const DamageObject& d) {
  hitKnockDownCount = 0;
  // Must come before KnockDownRoutine starts, or it would stop that too. It also cuts off a
  // running push, which body_ is then told about.
  StopAllCoroutines();
  body_.PushStopped();
  if (PlayerMovement* movement = Movement()) movement->CancelJump();
  StartCoroutine(KnockDownRoutine(d.inflictor));
  const zx::Vec3 voice = body_.EffectPoint();
  zx::Sound::PlayClipAtPoint(d.hitSFX, voice);
  zx::Sound::PlayClipAtPoint(knockdownVoiceSFX, voice);
}

// The movement component stops the push at walls.
void PlayerCombat::Push(float velocityX) { StartCoroutine(body_.Push(velocityX)); }

// The reference is taken by value because the routine outlives the DamageObject that Hit received.
zx::Routine PlayerCombat::KnockDownRoutine(zx::ObjectRef inflictorRef) {
  SetState(UNITSTATE::KNOCKDOWN);
  zx::Animator* anim = animator.get();
  if (anim) anim->StopAllCoroutines();
  co_await zx::NextPhysicsStep{};

  // The hero turns towards the attacker first, since the flight's direction is worked out from
  // this facing.
  if (const zx::GameObject* inflictor = inflictorRef.get()) currentDirection = Facing::Towards(gameObject(), *inflictor);
  FaceDirection(currentDirection);
  // Fetched again after each wait, as the animator may have gone in the meantime.
  if ((anim = animator.get())) anim->SetTrigger("KnockDown_Up");
  updateVelocity = false;
  UnitBody::Flight flight;
  flight.away = UnitBody::Away(currentDirection, KnockbackForce);
  flight.up = KnockdownUpForce;
  // A unit too heavy to leave the ground goes on lying down where it is.
  flight.liftSteps = kLiftOffSteps;
  // Movement sets "isGrounded" each physics step, and stops the flight at walls.
  flight.onGround = [this] {
    const zx::Animator* a = animator.get();
    const zx::Rigidbody* body = body_.rigidbody();
    isGrounded = a ? a->GetBool("isGrounded") : (body && body->IsOnGround());
    return isGrounded;
  };
  co_await body_.KnockDownFlight(std::move(flight), animator);

  const zx::Rigidbody* landedBody = body_.rigidbody();
  const float slide = landedBody ? landedBody->velocity.x : 0;
  const float landed = Now();
  while (Now() - landed < kKnockDownSettle) {
    // Fades the landing speed evenly to zero: a slide of 4 is 3 after 0.125 seconds and 2 after
    // 0.25.
    if (zx::Rigidbody* body = body_.rigidbody()) body->velocity.x = slide * (1 - (Now() - landed) / kKnockDownSettle);
    co_await zx::NextPhysicsStep{};
  }
  body_.HaltNow();
  co_await zx::WaitForSeconds{KnockdownTimeout};
  if ((anim = animator.get())) anim->SetTrigger("StandUp");
  SetState(UNITSTATE::STANDUP);
  co_await zx::WaitForSeconds{KnockdownStandUpTime};
  SetState(UNITSTATE::IDLE);
}

// ---- Defeat and revive ---------------------------------------------------------

void PlayerCombat::Death() {
  // "Death" is sent again for each hit that leaves health at 0, so the defeat must run once until
  // GiveLife clears the flag.
  if (isDead) return;
  isDead = true;
  // Everything pending goes before RestartRoutine is started, which would otherwise be stopped
  // with the rest. A Ready left waiting would put the hero back to IDLE.
  StopAllCoroutines();
  CancelInvoke();
  body_.PushStopped();
  body_.Stop();
  SetState(UNITSTATE::DEATH);
  zx::Sound::PlayClipAtPoint(DeathVoiceSFX, Position());
  if (zx::Animator* anim = animator.get()) anim->SetBool("Death", true);
  if (IEnemyRoster* roster = IEnemyRoster::Current()) roster->PlayerHasDied();
  StartCoroutine(RestartRoutine());
}

zx::Routine PlayerCombat::RestartRoutine() {
  co_await zx::WaitForSeconds{kRestartDelay};
  // When there is a game manager the defeat is handed to it, and no fade or game-over screen is
  // shown from here.
  if (GameManagerLink::Exists()) {
    GameManagerLink::Call("OnSaveMe");
    co_return;
  }
  UIManager* ui = UIManager::instance.get();
  if (ui && ui->UI_fader) ui->UI_fader->FadeOut(kGameOverFade);
  co_await zx::WaitForSeconds{kGameOverFade};
  // Looked up again, because the UIManager may have changed or gone during the fade.
  if ((ui = UIManager::instance.get())) {
    ui->DisableAllScreens();
    ui->ShowMenu(UIManager::kGameOverScreen);
  }
}

void PlayerCombat::GiveLife() {
  // AddHealth caps the sum at MaxHp, so this fills the health from any level.
  if (HealthSystem* health = Health()) health->AddHealth(health->MaxHp);
  isDead = false;
  if (IEnemyRoster* roster = IEnemyRoster::Current()) roster->EnableAllEnemyAIs();
  if (zx::Animator* anim = animator.get()) anim->SetBool("Death", false);
  // Movement keeps a flag of its own, which has to be cleared along with this one.
  if (PlayerMovement* movement = Movement()) movement->isDead = false;
  SetState(UNITSTATE::IDLE);
}

// ---- Weapons and pickups -------------------------------------------------------

void PlayerCombat::ItemInRange(zx::GameObject* item) {
  zx::Log::Write("Interactwithitme");
  GameManagerLink::Call("PickUpItemMessage");
  itemInRange = item;
}

void PlayerCombat::ItemOutOfRange(zx::GameObject* item) {
  // Leaving an item clears only that item, so a newer one entered meanwhile stays in reach. A null
  // item clears whatever is held.
  if (!item || itemInRange.get() == item) itemInRange.reset();
}

void PlayerCombat::OnLoadWeapon(Weapon weapon) {
  // The old hand model goes first, since the assignment below overwrites the reference to it.
  if (currentWeapon)
    if (zx::GameObject* old = currentWeapon->handModel.get()) old->world().Destroy(*old);
  currentWeapon = std::move(weapon);
  currentWeapon->damageObject.inflictor = &gameObject();
  if (currentWeapon->playerHandPrefab.empty()) return;  // nothing to show in the hand
  zx::GameObject* bone = weaponBone ? weaponBone.get() : &gameObject();
  zx::Log::Write("Loading Prefab");
  zx::GameObject& hand =
      ObjectTemplates::Create(gameObject().world(), currentWeapon->playerHandPrefab, bone, bone->transform().position());
  hand.SetActive(true);
  // Kept so that OnDestroyWeapon, or the next weapon loaded, can remove the model.
  currentWeapon->handModel = &hand;
}

void PlayerCombat::OnDestroyWeapon() {
  // Usually reached through a delayed call, by which time the weapon may already be gone.
  if (!currentWeapon) return;
  Weapon& weapon = *currentWeapon;
  if (weapon.degenerateType == DEGENERATETYPE::DEGENERATEONUSE) zx::Sound::PlayClipAtPoint(weapon.breakSound, Position());
  weapon.BreakWeapon();
  if (zx::GameObject* hand = weapon.handModel.get()) {
    hand->SetActive(false);
    hand->world().Destroy(*hand);
  }
  // Last, because weapon refers to the object this destroys.
  currentWeapon.reset();
}

// The strings given to Invoke ("Ready", "pickupItem", "OnDestroyWeapon") match methods registered
// here, so a rename has to change both places.
ZX_REGISTER(PlayerCombat) {
  ZX_FIELD(PlayerCombat, weaponBone);
  ZX_FIELD(PlayerCombat, hitZRange);
  ZX_FIELD(PlayerCombat, PunchCombo);
  ZX_FIELD(PlayerCombat, KickCombo);
  ZX_FIELD(PlayerCombat, JumpKickData);
  ZX_FIELD(PlayerCombat, GroundPunchData);
  ZX_FIELD(PlayerCombat, GroundKickData);
  ZX_FIELD(PlayerCombat, blockAttacksFromBehind);
  ZX_FIELD(PlayerCombat, comboContinueOnHit);
  ZX_FIELD(PlayerCombat, resetComboChainOnChangeCombo);
  ZX_FIELD(PlayerCombat, invulnerableDuringJump);
  ZX_FIELD(PlayerCombat, canTurnWhileDefending);
  ZX_FIELD(PlayerCombat, hitRecoveryTime);
  ZX_FIELD(PlayerCombat, hitThreshold);
  ZX_FIELD(PlayerCombat, hitKnockBackForce);
  ZX_FIELD(PlayerCombat, GroundAttackDistance);
  ZX_FIELD(PlayerCombat, knockdownHitCount);
  ZX_FIELD(PlayerCombat, KnockdownTimeout);
  ZX_FIELD(PlayerCombat, KnockdownUpForce);
  ZX_FIELD(PlayerCombat, KnockbackForce);
  ZX_FIELD(PlayerCombat, KnockdownStandUpTime);
  ZX_FIELD(PlayerCombat, knockdownVoiceSFX);
  ZX_FIELD(PlayerCombat, hitVoiceSFX);
  ZX_FIELD(PlayerCombat, DeathVoiceSFX);
  ZX_FIELD(PlayerCombat, defenceHitSFX);
  ZX_FIELD(PlayerCombat, animator);
  ZX_FIELD(PlayerCombat, playerState);
  ZX_FIELD(PlayerCombat, attackNum);
  ZX_FIELD(PlayerCombat, lastAttack);
  ZX_FIELD(PlayerCombat, lastAttackTime);
  ZX_FIELD(PlayerCombat, lastAttackInput);
  ZX_FIELD(PlayerCombat, lastAttackDirection);
  ZX_FIELD(PlayerCombat, currentDirection);
  ZX_FIELD(PlayerCombat, defendDirection);
  ZX_FIELD(PlayerCombat, continuePunchCombo);
  ZX_FIELD(PlayerCombat, continueKickCombo);
  ZX_FIELD(PlayerCombat, targetHit);
  ZX_FIELD(PlayerCombat, hitKnockDownCount);
  ZX_FIELD(PlayerCombat, hitKnockDownResetTime);
  ZX_FIELD(PlayerCombat, LastHitTime);
  ZX_FIELD(PlayerCombat, isDead);
  ZX_FIELD(PlayerCombat, isGrounded);
  ZX_FIELD(PlayerCombat, itemInRange);
  // The weapon held, by name ("" when none).
  c.property("currentWeapon", [](PlayerCombat& p) { return p.currentWeapon ? p.currentWeapon->weaponName : std::string(); });
  ZX_FIELD(PlayerCombat, fixedVelocity);
  ZX_FIELD(PlayerCombat, updateVelocity);
  ZX_FIELD(PlayerCombat, EnemyLayer);
  ZX_FIELD(PlayerCombat, DestroyableObjectLayer);
  ZX_FIELD(PlayerCombat, EnvironmentLayer);
  ZX_FIELD(PlayerCombat, HitLayerMask);
  ZX_FIELD(PlayerCombat, AttackStates);
  ZX_FIELD(PlayerCombat, HitableStates);
  ZX_FIELD(PlayerCombat, DefendStates);
  ZX_METHOD(PlayerCombat, CombatInputEvent);
  ZX_METHOD(PlayerCombat, MovementInputEvent);
  ZX_METHOD(PlayerCombat, Ready);
  ZX_METHOD(PlayerCombat, CheckForHit);
  ZX_METHOD(PlayerCombat, Hit);
  ZX_METHOD(PlayerCombat, ItemInRange);
  ZX_METHOD(PlayerCombat, ItemOutOfRange);
  ZX_METHOD(PlayerCombat, OnDestroyWeapon);
  // Hands out the weapon's name instead of the Weapon, and an empty string when unarmed.
  c.lambda("GetCurrentWeapon", [](PlayerCombat& p) {
    const Weapon* weapon = p.GetCurrentWeapon();
    return weapon ? weapon->weaponName : std::string();
  });
  ZX_METHOD(PlayerCombat, Death);
  ZX_METHOD(PlayerCombat, GiveLife);
  ZX_METHOD(PlayerCombat, pickupItem);
  ZX_METHOD(PlayerCombat, EnemyKnockedDownNearby);
  ZX_METHOD(PlayerCombat, InComboWindow);
}
