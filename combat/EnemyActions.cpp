/*
 * Carries out an enemy's walking, attacking, reactions to hits and death, as a state machine kept
 * in enemyState. Attacks, staggers and blocks end in a delayed call of "Ready", which returns the
 * enemy to IDLE; falls, ground hits and death run as coroutines. Hit cancels whatever is pending,
 * unless armour holds, before it picks a block, a knock-down, a counter or a stagger. Walking
 * turns the distance to the hero into a wanted velocity, and Move removes the parts that a probe
 * finds blocked before the body gets it.
 */
#include "combat/EnemyActions.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "combat/CameraEffects.h"
#include "combat/CrowdSpacing.h"
#include "combat/DamageObjectValue.h"
#include "combat/EnemyManager.h"
#include "combat/Facing.h"
#include "combat/HealthSystem.h"
#include "combat/HitCheck.h"
#include "combat/ObjectTemplates.h"
#include "combat/Projectile.h"
#include "combat/UnitState.h"
#include "platform/audio/Sound.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/effects/Effects.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/WorldSprite.h"

namespace {
constexpr float kDepthTolerance = 0.1f;
constexpr float kDeathLift = 0.6f;  // share of KnockdownUpForce a fatal blow lifts the body by
constexpr int kDeathBlinks = 6;
constexpr float kDeathBlinkSeconds = 0.1f;

float Now() { return zx::Time::time(); }
float Sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

// Text that is all blanks comes back empty. The lambda takes an unsigned char because std::isspace
// is undefined for negative char values.
std::string Trimmed(std::string text) {
  const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
  text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
  return text;
}

// Blank lines are kept as empty strings, so "A", a blank line and "B" give three entries;
// PickRandomName has to skip the empty one.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(Trimmed(line));
  return lines;
}
}  // namespace

// KNOCKDOWN is in neither list: a body in flight takes no blows, and Move does not stop it.
// GROUNDHIT is missing from HitableStates, so a ground hit cannot be followed by another until the
// enemy is up.
EnemyActions::EnemyActions()
    : NoMovementStates{UNITSTATE::DEATH, UNITSTATE::ATTACK,           UNITSTATE::DEFEND, UNITSTATE::GROUNDHIT,
                       UNITSTATE::HIT,   UNITSTATE::IDLE,             UNITSTATE::KNOCKDOWNGROUNDED,
                       UNITSTATE::STANDUP},
      HitableStates{UNITSTATE::ATTACK, UNITSTATE::DEFEND,  UNITSTATE::HIT,  UNITSTATE::IDLE,
                    UNITSTATE::KICK,   UNITSTATE::PUNCH,   UNITSTATE::STANDUP, UNITSTATE::WALK,
                    UNITSTATE::KNOCKDOWNGROUNDED} {}

// ---- Lifecycle -----------------------------------------------------------------

void EnemyActions::Awake() {
  if (!animator) animator = gameObject().GetComponent<zx::Animator>();
  body_.FindParts();
  // Built here rather than in the constructor: the scene sets canDefendDuringAttack first.
  defendableStates = {UNITSTATE::IDLE, UNITSTATE::WALK, UNITSTATE::DEFEND};
  // Without this a blow that lands during an attack is never blocked, because TryDefend looks the
  // state up in this list.
  if (canDefendDuringAttack) defendableStates.push_back(UNITSTATE::ATTACK);
}

void EnemyActions::Start() {
  EnemyManager::AddEnemyToList(*this);
  // For now ZSpread holds this enemy's index in the list, not a distance. SetZSpread turns it into
  // one after a short delay, when enemies that started in the meantime are counted too.
  ZSpread = static_cast<float>(EnemyManager::EnemyCount() - 1);
  Invoke("SetZSpread", kSetZSpreadDelay);
  if (randomizeValues) ApplyRandomValues();
  if (pickARandomName) PickRandomName();
  // A target set in the scene is kept; the search by tag is only the fallback.
  if (!target) target = gameObject().world().FindWithTag("Player");
  EnemyManager::getActiveEnemies();
  SetHitLayers();
  ReportMissingParts();
  if (target) LookAtTarget();
}

void EnemyActions::FixedUpdate() {
  const zx::Rigidbody* body = body_.rigidbody();
  if (!body) return;
  // Thrown clear of the street (over a wall, say) it would fall for ever and
  // its wave could never be cleared: it is out of the fight.
  if (!isDead && Position().y < kFellOutBelow) {
    // Taking all the remaining health sends the enemy through the health component's "Death"
    // callback, the same way out as a fatal blow.
    if (HealthSystem* health = Health()) health->SubstractHealth(health->CurrentHp);
    return;
  }
  isGrounded = body->IsOnGround();
  body_.ApplyVelocity();
}

// Death has already taken a killed enemy off the list; this covers one that is destroyed while
// still alive.
void EnemyActions::OnDestroy() { EnemyManager::RemoveEnemyFromList(*this); }

// Scales the fields in place, so a second call would scale the scaled values again. An
// attackInterval of 1.2 ends up between about 0.84 and 1.8 seconds.
void EnemyActions::ApplyRandomValues() {
  walkSpeed *= zx::Random::Range(0.8f, 1.2f);
  walkBackwardSpeed *= zx::Random::Range(0.8f, 1.2f);
  KnockdownUpForce *= zx::Random::Range(0.8f, 1.2f);
  attackInterval *= zx::Random::Range(0.7f, 1.5f);
  KnockdownTimeout *= zx::Random::Range(0.7f, 1.5f);
  KnockbackForce *= zx::Random::Range(0.7f, 1.5f);
}

void EnemyActions::PickRandomName() {
  const std::vector<std::string> names = Trimmed(enemyNamesList).empty() ? std::vector<std::string>{}
                                                                          : Lines(enemyNamesList);
  if (names.empty()) {
    zx::Log::Write("No enemy names list found on " + gameObject().name());
    return;
  }
  // An empty entry costs a draw and is drawn again. The cap bounds the loop; if every draw fails,
  // enemyName keeps the value it had.
  for (int draw = 0; draw < kMaxNameDraws; ++draw) {
    const std::string& name = names[zx::Random::Range(0, static_cast<int>(names.size()))];
    if (name.empty()) continue;
    enemyName = name;
    return;
  }
}

// Expects ZSpread to hold the index from Start and overwrites it with the offset, so it must run
// once per enemy. With three enemies and a multiplier of 2, the middle is 1 and the indices 0, 1
// and 2 become -1, 0 and 1.
void EnemyActions::SetZSpread() {
  const int count = EnemyManager::EnemyCount();
  // A lone enemy stands on the hero's line; this also keeps the division by count - 1 below from
  // dividing by zero.
  if (count <= 1) {
    ZSpread = 0;
    return;
  }
  // Index 0..count-1 spread evenly over [-multiplier/2, +multiplier/2].
  const float middle = static_cast<float>(count - 1) / 2;
  ZSpread = (ZSpread - middle) / static_cast<float>(count - 1) * zSpreadMultiplier;
}

void EnemyActions::SetHitLayers() {
  // This replaces any mask set in the scene, whereas CollisionLayer below is filled in only when
  // it is 0.
  HitLayerMask = zx::Layers::Mask("Player");
  if (canHitEnemies) HitLayerMask |= zx::Layers::Mask("Enemy");
  if (canHitDestroyableObjects) HitLayerMask |= zx::Layers::Mask("DestroyableObject");
  if (CollisionLayer == 0) CollisionLayer = zx::Layers::Mask("Environment");
}

void EnemyActions::ReportMissingParts() {
  const std::string& name = gameObject().name();
  if (!animator) zx::Log::Write("No enemy animator found inside " + name);
  if (!Health()) zx::Log::Write("No HealthSystem component found on " + name);
  if (!body_.rigidbody()) zx::Log::Write("No rigidbody component found on " + name);
}

// ---- Helpers -------------------------------------------------------------------

HealthSystem* EnemyActions::Health() const { return gameObject().GetComponent<HealthSystem>(); }
zx::Vec3 EnemyActions::Position() const { return body_.Position(); }

bool EnemyActions::StateIn(const std::vector<UNITSTATE>& list) const {
  return std::find(list.begin(), list.end(), enemyState) != list.end();
}

float EnemyActions::DistanceToTarget() const {
  const zx::GameObject* hero = target.get();
  // Without a target the distance is infinite, so no finite range or sight distance is met.
  return hero ? zx::Vec3::Distance(hero->transform().position(), Position()) : zx::Physics::kInfinity;
}

// The first limit that fits wins, so the distances must rise from attack to mid range. With the
// defaults 1.4, 2 and 3, a distance of 2.5 fails the first two tests and gives MIDRANGE.
RANGE EnemyActions::RangeOf(float distance) const {
  if (distance <= attackRangeDistance) return RANGE::ATTACKRANGE;
  if (distance <= closeRangeDistance) return RANGE::CLOSERANGE;
  if (distance <= midRangeDistance) return RANGE::MIDRANGE;
  return RANGE::FARRANGE;
}

bool EnemyActions::TargetIsAirborne() const {
  const zx::GameObject* hero = target.get();
  const UnitState* state = hero ? hero->GetComponent<UnitState>() : nullptr;
  // A missing target or one without a UnitState counts as standing on the ground.
  return state && (state->currentState == UNITSTATE::JUMPING || state->currentState == UNITSTATE::JUMPKICK);
}

void EnemyActions::SetTrigger(const std::string& trigger) {
  if (zx::Animator* anim = animator.get()) anim->SetTrigger(trigger);
}

void EnemyActions::SetMovementSpeed(float speed) {
  // Every walker sets it every frame: by its id, looked up once.
  static const zx::AnimatorParameters::Id kMovementSpeed = zx::AnimatorParameters::IdOf("MovementSpeed");
  if (zx::Animator* anim = animator.get()) anim->SetFloatById(kMovementSpeed, speed);
}

// Hands the facing to the body as well, whereas LookAtTarget changes only currentDirection and
// leaves the turn to TurnBody.
void EnemyActions::FaceDirection(DIRECTION dir) {
  currentDirection = dir;
  body_.Face(dir);
}

void EnemyActions::FaceTowards(const zx::GameObject& other) { FaceDirection(Facing::Towards(gameObject(), other)); }

void EnemyActions::LookAtTarget() {
  if (const zx::GameObject* hero = target.get()) currentDirection = Facing::Towards(gameObject(), *hero);
}

void EnemyActions::TurnBody(float deltaSeconds) { body_.TurnTowards(currentDirection, rotationSpeed, deltaSeconds); }

// ---- Movement ------------------------------------------------------------------

bool EnemyActions::CliffAhead(zx::Vec3 step) const {
  // The ray starts lookaheadDistance ahead and 0.5 above the enemy. The step is normalized so that
  // a faster walker does not probe further out.
  const zx::Vec3 origin = Position() + step.Normalized() * lookaheadDistance + zx::Vec3::Up() * 0.5f;
  // The ray is 1.5 long and starts 0.5 up, so a floor down to 1 below the enemy's position still
  // counts as ground; a deeper drop is a cliff.
  return !zx::Physics::Raycast(origin, -zx::Vec3::Up(), 0.5f + kCliffProbeDepth, CollisionLayer,
                               zx::QueryTriggers::Ignore);
}

// Only a walker may pass the boxes tagged kWaveAreaTag. All walls ahead are looked at, so a real
// wall behind such a box still stops it; the pushes and falls call this with walking false and are
// stopped by the box too.
bool EnemyActions::WallAhead(zx::Vec3 step, bool walking) const {
  if (!walking) return body_.WallAhead(step, lookaheadDistance, CollisionLayer);
  for (const zx::Collider* c : body_.WallsAhead(step, lookaheadDistance, CollisionLayer))
    if (c->gameObject().tag != kWaveAreaTag) return true;
  return false;
}

// Expects a step along one axis, since x wins if both are set. Each axis keeps its own answer, so
// walking diagonally does not make the two overwrite each other.
EnemyActions::Probe& EnemyActions::ProbeFor(zx::Vec3 step) {
  Probe& probe = step.x != 0 ? probeX_ : probeZ_;
  const float sign = Sign(step.x != 0 ? step.x : step.z);
  // The stored answer holds for one direction and for kProbeInterval seconds; turning round forces
  // a new probe at once. A negative checkedAt means that nothing has been probed yet.
  if (probe.sign == sign && probe.checkedAt >= 0 && Now() - probe.checkedAt < kProbeInterval) return probe;
  probe.sign = sign;
  probe.checkedAt = Now();
  probe.cliff = !ignoreCliffs && CliffAhead(step);
  // Behind a cliff the wall is not probed, so wall being false then does not mean that the way is
  // free of walls.
  probe.wall = !probe.cliff && WallAhead(step, true);
  return probe;
}

// Tests each axis by itself, so a walker slides along an obstacle instead of stopping: a move of
// (1.5, 0, 0.4) with a wall in x becomes (0, 0, 0.4).
zx::Vec3 EnemyActions::SafeMove(zx::Vec3 move) {
  cliffSpotted = wallspotted = false;
  // Taken before the loop can clear move.x, because the sidestep below needs the original speed.
  const float along = std::fabs(move.x);
  for (float zx::Vec3::*axis : {&zx::Vec3::x, &zx::Vec3::z}) {
    if (move.*axis == 0) continue;
    zx::Vec3 step{};
    step.*axis = move.*axis;
    const Probe& probe = ProbeFor(step);
    cliffSpotted = cliffSpotted || probe.cliff;
    wallspotted = wallspotted || probe.wall;
    if (probe.cliff || probe.wall) move.*axis = 0;
  }
  // A hole straight ahead and nothing to do in depth: step aside along its
  // edge, towards the middle of the street first, to find the way round it.
  if (cliffSpotted && move.x == 0 && move.z == 0 && along > 0) {
    // At depth 1.5 the first try goes towards smaller z and the second away from it; if both are
    // blocked the enemy stays put. cliffSpotted remains true during the sidestep, so EnemyAI keeps
    // walking even within attack range.
    const float middle = Position().z > 0 ? -1.0f : 1.0f;
    for (const float side : {middle, -middle}) {
      const zx::Vec3 aside{0, 0, side * along};
      if (const Probe& probe = ProbeFor(aside); !probe.cliff && !probe.wall) return aside;
    }
  }
  return move;
}

void EnemyActions::Move(zx::Vec3 direction, float speed) {
  if (StateIn(NoMovementStates)) {
    // Standing still, but a fall goes on.
    body_.Stop();
    return;
  }
  // Walkers keep their personal space in a crowd.
  const zx::Vec3 apart = enemyState == UNITSTATE::WALK ? CrowdSpacing::Push(*this) * walkSpeed : zx::Vec3{};
  const zx::Vec3 move = SafeMove({direction.x * speed + apart.x, 0, direction.z * speed + apart.z});
  // The new velocity replaces the old one, so the fall speed is carried over and grows by one
  // physics step of gravity; a plain 0 would halt the fall.
  body_.SetVelocity({move.x, body_.VerticalSpeed() + zx::Physics::Gravity().y * zx::Time::fixedDeltaTime(), move.z});
}

void EnemyActions::WalkTo(float proximity, float margin) {
  const zx::GameObject* hero = target.get();
  if (!hero) return;
  LookAtTarget();
  // This must come before Move, which stops the body in IDLE and adds the crowd's push only in
  // WALK.
  enemyState = UNITSTATE::WALK;
  const zx::Animator* anim = animator.get();
  if (anim && !anim->IsInState("Idle") && !anim->IsInState("Walk")) {
    // Another clip is still playing, so the enemy does not walk yet, but a zero request through
    // Move keeps the fall and the crowd's push going.
    Move({}, 0);
    return;
  }
  // An engaging enemy must end up within reach, so its depth offset is limited to 0 up to
  // attackRangeDistance: -1 becomes 0, while 1 stays. The other tactics use the full spread.
  const float zOffset = enemyTactic == ENEMYTACTIC::ENGAGE ? zx::Clamp(ZSpread, 0.0f, attackRangeDistance) : ZSpread;
  const zx::Vec3 aim = hero->transform().position() + zx::Vec3::Forward() * zOffset;
  const zx::Vec3 here = Position();
  const float dx = aim.x - here.x;
  const float dz = aim.z - here.z;
  // Where to stand along x so that the whole distance, depth offset included, is `proximity`.
  const float standX = std::sqrt(std::max(0.04f, proximity * proximity - zOffset * zOffset)) * 0.95f;
  float moveX = 0;
  float speed = walkSpeed;
  // With proximity 3, margin 1 and no offset, standX is 2.85: the enemy closes in beyond 2.85,
  // backs off below 1.85 and holds its place in between. The gap keeps it from stepping to and
  // fro. ENGAGE passes margin 0 and so never backs off.
  if (std::fabs(dx) > standX) {
    moveX = Sign(dx);
  } else if (margin > 0 && std::fabs(dx) < standX - margin) {
    // Exactly level with the hero dx has no sign, so the enemy backs away from where it faces.
    moveX = dx != 0 ? -Sign(dx) : -static_cast<float>(DirectionSign(currentDirection));
    speed = walkBackwardSpeed;
  }
  // The depth speed shrinks over the last unit and becomes zero within kDepthTolerance, so the
  // enemy does not overshoot the line and swing around it.
  const float moveZ = std::fabs(dz) > kDepthTolerance ? zx::Clamp(dz, -1.0f, 1.0f) : 0.0f;
  zx::Vec3 direction{moveX, 0, moveZ};
  // Keeps a diagonal from being faster: (1, 0, 1) has length 1.41 and becomes about 0.71 on each
  // axis. Shorter directions stay as they are, to keep the slow approach in depth.
  if (direction.Length() > 1) direction = direction.Normalized();
  Move(direction, speed);
  // The animation follows the velocity kept in fixedVelocity, not the requested speed; y is left
  // out so that falling does not look like walking.
  const float moving = zx::Vec3{fixedVelocity.x, 0, fixedVelocity.z}.Length();
  SetMovementSpeed(moving);
}

void EnemyActions::Idle() {
  if (isDead) return;
  enemyState = UNITSTATE::IDLE;
  const zx::Animator* anim = animator.get();
  // EnemyAI can call this every frame, so the trigger is set only while the animator is in another
  // state.
  if (anim && !anim->IsInState("Idle")) SetTrigger("Idle");
  SetMovementSpeed(0);
  body_.Stop();
}

// ---- Attacking -----------------------------------------------------------------

void EnemyActions::Attack() {
  if (AttackList.empty()) {
    if (!reportedEmptyAttacks_) zx::Log::Write("No attacks in the AttackList of " + gameObject().name());
    reportedEmptyAttacks_ = true;
    Idle();
    return;
  }
  const int count = static_cast<int>(AttackList.size());
  // A counter outside the list starts again at 0. With three attacks, 2 plays the last one and
  // moves the counter to 0, while 7 plays the first and moves it to 1.
  const int index = PickRandomAttack ? zx::Random::Range(0, count) : (AttackCounter >= 0 && AttackCounter < count ? AttackCounter : 0);
  // Advanced before the attack is tried, so an entry with an empty trigger does not hold up the
  // rotation.
  if (!PickRandomAttack) AttackCounter = (index + 1) % count;
  PerformAttack(index);
}

void EnemyActions::Counter() {
  const int count = static_cast<int>(AttackList.size());
  // An index outside the list turns the counter off in effect: the blow staggers the enemy as
  // usual.
  if (counterAttack < 0 || counterAttack >= count) {
    Stagger();
    return;
  }
  PerformAttack(counterAttack);
  // Set after PerformAttack, which overwrites the flag. If that attack had no trigger the flag
  // does nothing, because ThroughArmour also requires the ATTACK state.
  armoured = true;
}

// The index must be valid for AttackList; both callers check it first.
void EnemyActions::PerformAttack(int index) {
  const DamageObject& chosen = AttackList[static_cast<std::size_t>(index)];
  // An attack with an empty trigger is not performed.
  if (!chosen.HasTrigger()) {
    Idle();
    return;
  }
  enemyState = UNITSTATE::ATTACK;
  armoured = index == armouredAttack;
  body_.Stop();
  if (const zx::GameObject* hero = target.get()) FaceTowards(*hero);
  SetTrigger(chosen.animTrigger);
  lastAttackTime = Now();
  // A copy, so the inflictor is set without touching the list. CheckForHit and ThrowProjectile
  // read it later, when the clip reaches the strike or the release.
  lastAttack = chosen;
  lastAttack.inflictor = &gameObject();
  // The attack ends by time, not by the clip. A blow that breaks through cancels this call in Hit.
  Invoke("Ready", chosen.duration);
}

void EnemyActions::CheckForHit() {
  // A clip that plays on after the enemy was interrupted strikes nothing.
  if (isDead || enemyState != UNITSTATE::ATTACK) return;
  const HitCheck::Attack attack{&lastAttack, Position(), DirectionSign(currentDirection), hitZRange, HitLayerMask};
  HitCheck::Deliver(attack);
}

void EnemyActions::ThrowProjectile() {
  // As with a strike, a clip that plays on after an interruption throws nothing.
  if (isDead || enemyState != UNITSTATE::ATTACK || projectileTemplate.empty()) return;
  const float facing = static_cast<float>(DirectionSign(currentDirection));
  // Starts at the attack's own height and reach, on the side the enemy faces.
  const zx::Vec3 start = Position() + zx::Vec3::Up() * lastAttack.collHeight + zx::Vec3::Right() * (facing * lastAttack.collDistance);
  zx::GameObject& thrown = ObjectTemplates::Create(gameObject().world(), projectileTemplate, nullptr, start);
  Projectile* projectile = thrown.GetComponent<Projectile>();
  if (!projectile) {
    zx::Log::Write("No Projectile component found on " + thrown.name());
    return;
  }
  projectile->direction = {facing, 0, 0};
  projectile->damageObject = lastAttack;
  projectile->HitLayerMask = HitLayerMask;
}

void EnemyActions::Ready() {
  if (isDead) return;
  // Armour lasts for one attack only.
  armoured = false;
  enemyState = UNITSTATE::IDLE;
  const zx::Animator* anim = animator.get();
  if (anim && !anim->IsInState("Idle") && !anim->IsInState("Walk")) SetTrigger("Idle");
  SetMovementSpeed(0);
  body_.Stop();
}

// ---- Receiving hits ------------------------------------------------------------

void EnemyActions::Hit(DamageObject d) {
  if (isDead || !StateIn(HitableStates)) return;
  const bool lying = enemyState == UNITSTATE::KNOCKDOWNGROUNDED;
  if (lying && !d.isGroundAttack) return;
  // Tested before anything is cancelled, so the armoured attack goes on and its pending "Ready"
  // still ends it.
  if (ThroughArmour(d)) return;
  // A leftover call would cut the new reaction short: with a recovery of 0.4 seconds, a second
  // blow after 0.3 would otherwise wear off 0.1 seconds later.
  CancelInvoke("Ready");
  StopAllCoroutines();
  body_.Stop();
  // Being hit restarts the wait for the next normal attack. Counter is not held back, because it
  // goes straight to PerformAttack.
  lastAttackTime = Now();
  if (TryDefend(d)) return;
  TakeHit(d);
  const HealthSystem* health = Health();
  // The damage may just have killed the enemy, and a reaction started now would replace its DEATH
  // state.
  if (isDead || (health && health->isDead())) return;
  if (lying && hasKnockDownAnimation) {
    StartCoroutine(GroundHitRoutine());
    return;
  }
  // Turning to the attacker comes before the reactions below, because the knockback goes against
  // the enemy's facing.
  if (const zx::GameObject* inflictor = d.inflictor.get()) FaceTowards(*inflictor);
  if (d.knockDown && hasKnockDownAnimation) {
    hitsInChain = 0;
    zx::Log::Write("KnockDown Sequence");
    StartKnockDown(d);
    return;
  }
  if (CountsToCounter()) {
    Counter();
    return;
  }
  Stagger();
}

bool EnemyActions::ThroughArmour(const DamageObject& d) {
  // The state is checked too, since the flag can outlast the attack it was set for.
  if (!armoured || enemyState != UNITSTATE::ATTACK) return false;
  TakeHit(d);
  return true;
}

bool EnemyActions::CountsToCounter() {
  const float now = Now();
  // A hit later than chainWindow after the last one starts a new chain at 1; a negative
  // lastHitTaken_ stands for no hit so far.
  hitsInChain = lastHitTaken_ >= 0 && now - lastHitTaken_ <= chainWindow ? hitsInChain + 1 : 1;
  lastHitTaken_ = now;
  // With counterAfterHits at 2, the first two hits stagger the enemy and the third makes it
  // counter and clears the chain. 0 turns counters off.
  if (counterAfterHits <= 0 || hitsInChain <= counterAfterHits) return false;
  hitsInChain = 0;
  return true;
}

bool EnemyActions::TryDefend(const DamageObject& d) {
  if (d.DefenceOverride) return false;
  // HIT is not in defendableStates by default, so a staggered enemy can block only by this second
  // chance, which then replaces defendChance.
  const bool guardsInChain = enemyState == UNITSTATE::HIT && guardInChainChance > 0;
  if (!guardsInChain && !StateIn(defendableStates)) return false;
  // The upper bound of the draw is left out, as the list indices above rely on, so a chance of 30
  // blocks on 0 to 29 and a chance of 0 never blocks.
  if (zx::Random::Range(0, 100) >= (guardsInChain ? guardInChainChance : defendChance)) return false;
  // A blocked blow breaks the chain, so the count towards a counter starts over.
  hitsInChain = 0;
  enemyState = UNITSTATE::DEFEND;
  if (const zx::GameObject* inflictor = d.inflictor.get()) FaceTowards(*inflictor);
  zx::Effects::ShowEffect("DefendEffect", body_.EffectPoint());
  SetTrigger("Defend");
  zx::Sound::PlayClipAtPoint("DefendHit", Position());
  Invoke("Ready", hitRecoveryTime);
  return true;
}

void EnemyActions::TakeHit(const DamageObject& d) {
  const zx::Vec3 here = Position();
  zx::Sound::PlayClipAtPoint(d.hitSFX, here);
  const zx::GameObject* inflictor = d.inflictor.get();
  // The spark appears at the attacker's level plus the height of its blow, or at the enemy's own
  // level if the attacker is gone.
  const float height = (inflictor ? inflictor->transform().position().y : here.y) + d.collHeight;
  zx::Effects::ShowEffect("HitEffect", {here.x, height, here.z});
  CameraEffects::Shake(CameraEffects::kHitShake);
  if (d.knockDown) CameraEffects::HitStop(CameraEffects::kHeavyHitStop);
  if (d.slowMotionEffect) CameraEffects::SlowMotion(CameraEffects::kHitSlowMotion);
  // Comes last because it can end in Death, which changes the state; Hit checks for that
  // afterwards.
  if (HealthSystem* health = Health()) health->SubstractHealth(d.damage);
}

void EnemyActions::Stagger() {
  // Picks "Hit1" or "Hit2", as 3 is outside the draw.
  SetTrigger("Hit" + std::to_string(zx::Random::Range(1, 3)));
  enemyState = UNITSTATE::HIT;
  updateVelocity = false;
  StartCoroutine(body_.Push(-KnockbackForce * static_cast<float>(DirectionSign(currentDirection)),
                            [this](zx::Vec3 way) { return WallAhead(way); }));
  if (enemyTactic != ENEMYTACTIC::ENGAGE) EnemyManager::setAgressive(*this);
  Invoke("Ready", hitRecoveryTime);
}

void EnemyActions::StartKnockDown(const DamageObject& d) {
  updateVelocity = false;
  StartCoroutine(KnockDownRoutine(d.inflictor));
}

// The reference is taken by value because the routine outlives the DamageObject it came from. It
// is resolved only after the wait, and if the attacker is gone by then the facing stays.
zx::Routine EnemyActions::KnockDownRoutine(zx::ObjectRef inflictorRef) {
  enemyState = UNITSTATE::KNOCKDOWN;
  co_await zx::NextPhysicsStep{};
  if (const zx::GameObject* inflictor = inflictorRef.get()) FaceTowards(*inflictor);
  SetTrigger("KnockDown_Up");
  UnitBody::Flight flight;
  flight.away = UnitBody::Away(currentDirection, KnockbackForce);
  flight.up = KnockdownUpForce;
  flight.onGround = [this] { return body_.rigidbody() && body_.rigidbody()->IsOnGround(); };
  // Flies back until a wall is in the way (over an edge it falls).
  flight.wallAhead = [this](zx::Vec3 way) { return WallAhead(way); };
  co_await body_.KnockDownFlight(std::move(flight), animator);
  body_.HaltNow();
  // From here a ground attack can reach the enemy. Hit then stops this routine, and
  // GroundHitRoutine takes over getting up.
  enemyState = UNITSTATE::KNOCKDOWNGROUNDED;
  co_await zx::WaitForSeconds{KnockdownTimeout};
  SetTrigger("StandUp");
  enemyState = UNITSTATE::STANDUP;
  Invoke("Ready", standUpTime);
}

zx::Routine EnemyActions::GroundHitRoutine() {
  enemyState = UNITSTATE::GROUNDHIT;
  zx::Sound::PlayClipAtPoint("EnemyGroundPunchHit", Position());
  SetTrigger("GroundHit");
  // The lying time starts afresh from the ground hit, whatever had already passed in the
  // knock-down.
  co_await zx::WaitForSeconds{KnockdownTimeout};
  if (isDead) co_return;
  // It gets up still in GROUNDHIT, which no blow reaches, until "Ready".
  SetTrigger("StandUp");
  Invoke("Ready", standUpTime);
}

// ---- Death ---------------------------------------------------------------------

void EnemyActions::Death() {
  if (isDead) return;
  isDead = true;
  // Read before the state is overwritten: a body already on the floor is not thrown up again.
  const bool lying = enemyState == UNITSTATE::KNOCKDOWNGROUNDED || enemyState == UNITSTATE::GROUNDHIT;
  enemyState = UNITSTATE::DEATH;
  // Drops every pending call, "Ready" and "SetZSpread" included, so none of them acts on the dead
  // enemy.
  CancelInvoke();
  StopAllCoroutines();
  updateVelocity = false;
  if (zx::Animator* anim = animator.get()) anim->SetBool("Death", true);
  zx::Sound::PlayClipAtPoint("EnemyDeath", Position());
  // Out of every hit box from now on; the body still rests on the floor by its origin.
  if (zx::CapsuleCollider* c = body_.capsule()) c->SetEnabled(false);
  if (!lying && hasKnockDownAnimation)
    if (zx::Rigidbody* body = body_.rigidbody()) {
      const float away = UnitBody::Away(currentDirection, KnockbackForce);
      // With KnockdownUpForce at 5 the body rises at 3. With a wall behind it, it goes straight
      // up.
      body->velocity = {WallAhead({away, 0, 0}) ? 0 : away, KnockdownUpForce * kDeathLift, 0};
    }
  // Off the list before the event is raised, so listeners that count the enemies no longer find
  // this one.
  EnemyManager::RemoveEnemyFromList(*this);
  OnUnitDestroy.Raise(&gameObject());
  // Must follow StopAllCoroutines above, which would otherwise stop this routine as well.
  StartCoroutine(DeathRoutine());
}

zx::Routine EnemyActions::DeathRoutine() {
  // The step limit makes sure that a body which never lands is still removed.
  for (int step = 0; step < UnitBody::kMaxFlightSteps; ++step) {
    // Waiting first gives the launch a physics step to lift the body; the ground test could
    // otherwise end the flight at once.
    co_await zx::NextPhysicsStep{};
    zx::Rigidbody* body = body_.rigidbody();
    if (!body || body->IsOnGround()) break;
    if (WallAhead({body->velocity.x, 0, 0})) body->velocity.x = 0;
  }
  body_.HaltNow();
  co_await zx::WaitForSeconds{deathRemoveDelay};
  // The body blinks out.
  const std::vector<zx::WorldSprite*> sprites = gameObject().GetComponentsInChildren<zx::WorldSprite>(true);
  for (int blink = 0; blink < kDeathBlinks; ++blink) {
    // Even steps hide the sprites and odd ones show them: six steps of 0.1 seconds make three
    // blinks in 0.6 seconds.
    for (zx::WorldSprite* sprite : sprites) sprite->SetEnabled(blink % 2 == 1);
    co_await zx::WaitForSeconds{kDeathBlinkSeconds};
  }
  gameObject().world().Destroy(gameObject());
}

// Methods started by name, such as Invoke("Ready") and Invoke("SetZSpread"), have their names
// registered here, so a rename must change both places.
ZX_REGISTER(EnemyActions) {
  ZX_FIELD(EnemyActions, target);
  ZX_FIELD(EnemyActions, AttackList);
  ZX_FIELD(EnemyActions, PickRandomAttack);
  ZX_FIELD(EnemyActions, hitZRange);
  ZX_FIELD(EnemyActions, defendChance);
  ZX_FIELD(EnemyActions, hitRecoveryTime);
  ZX_FIELD(EnemyActions, standUpTime);
  ZX_FIELD(EnemyActions, canDefendDuringAttack);
  ZX_FIELD(EnemyActions, AttackPlayerAirborne);
  ZX_FIELD(EnemyActions, AttackCounter);
  ZX_FIELD(EnemyActions, canHitEnemies);
  ZX_FIELD(EnemyActions, canHitDestroyableObjects);
  ZX_FIELD(EnemyActions, pickARandomName);
  ZX_FIELD(EnemyActions, enemyNamesList);
  ZX_FIELD(EnemyActions, enemyName);
  ZX_FIELD(EnemyActions, attackRangeDistance);
  ZX_FIELD(EnemyActions, closeRangeDistance);
  ZX_FIELD(EnemyActions, midRangeDistance);
  ZX_FIELD(EnemyActions, farRangeDistance);
  ZX_FIELD(EnemyActions, RangeMarging);
  ZX_FIELD(EnemyActions, walkSpeed);
  ZX_FIELD(EnemyActions, walkBackwardSpeed);
  ZX_FIELD(EnemyActions, sightDistance);
  ZX_FIELD(EnemyActions, attackInterval);
  ZX_FIELD(EnemyActions, rotationSpeed);
  ZX_FIELD(EnemyActions, lookaheadDistance);
  ZX_FIELD(EnemyActions, ignoreCliffs);
  ZX_FIELD(EnemyActions, KnockdownTimeout);
  ZX_FIELD(EnemyActions, KnockdownUpForce);
  ZX_FIELD(EnemyActions, KnockbackForce);
  ZX_FIELD(EnemyActions, HitLayerMask);
  ZX_FIELD(EnemyActions, CollisionLayer);
  ZX_FIELD(EnemyActions, randomizeValues);
  ZX_FIELD(EnemyActions, zSpreadMultiplier);
  ZX_FIELD(EnemyActions, deathRemoveDelay);
  ZX_FIELD(EnemyActions, projectileTemplate);
  ZX_FIELD(EnemyActions, counterAfterHits);
  ZX_FIELD(EnemyActions, chainWindow);
  ZX_FIELD(EnemyActions, counterAttack);
  ZX_FIELD(EnemyActions, armouredAttack);
  ZX_FIELD(EnemyActions, guardInChainChance);
  ZX_FIELD(EnemyActions, hitsInChain);
  ZX_FIELD(EnemyActions, armoured);
  ZX_FIELD(EnemyActions, range);
  ZX_FIELD(EnemyActions, enemyTactic);
  ZX_FIELD(EnemyActions, enemyState);
  ZX_FIELD(EnemyActions, currentDirection);
  ZX_FIELD(EnemyActions, targetSpotted);
  ZX_FIELD(EnemyActions, cliffSpotted);
  ZX_FIELD(EnemyActions, wallspotted);
  ZX_FIELD(EnemyActions, isGrounded);
  // Registered through functions because the field is a DeathMark, not a bool. Writing goes
  // through its assignment, so the change is counted, but Death itself does not run.
  c.property("isDead", [](EnemyActions& e) { return static_cast<bool>(e.isDead); },
             [](EnemyActions& e, bool dead) { e.isDead = dead; });
  ZX_FIELD(EnemyActions, ZSpread);
  ZX_FIELD(EnemyActions, lastAttack);
  ZX_FIELD(EnemyActions, lastAttackTime);
  ZX_FIELD(EnemyActions, hasKnockDownAnimation);
  ZX_FIELD(EnemyActions, fixedVelocity);
  ZX_FIELD(EnemyActions, updateVelocity);
  ZX_FIELD(EnemyActions, animator);
  ZX_FIELD(EnemyActions, NoMovementStates);
  ZX_FIELD(EnemyActions, HitableStates);
  ZX_FIELD(EnemyActions, defendableStates);
  ZX_METHOD(EnemyActions, Hit);
  ZX_METHOD(EnemyActions, CheckForHit);
  ZX_METHOD(EnemyActions, ThrowProjectile);
  ZX_METHOD(EnemyActions, Ready);
  ZX_METHOD(EnemyActions, Death);
  ZX_METHOD(EnemyActions, SetZSpread);
  ZX_METHOD(EnemyActions, Move);
  ZX_METHOD(EnemyActions, WalkTo);
  ZX_METHOD(EnemyActions, Attack);
  ZX_METHOD(EnemyActions, Idle);
  ZX_METHOD(EnemyActions, LookAtTarget);
  ZX_METHOD(EnemyActions, DistanceToTarget);
}
