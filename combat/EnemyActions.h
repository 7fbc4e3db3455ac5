#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "combat/CrowdGrid.h"
#include "combat/DIRECTION.h"
#include "combat/DamageObject.h"
#include "combat/ENEMYTACTIC.h"
#include "combat/IDamagable.h"
#include "combat/RANGE.h"
#include "combat/UNITSTATE.h"
#include "combat/UnitBody.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/physics/Layers.h"

class HealthSystem;

// What an enemy can do, whoever decides it (EnemyAI decides each frame):
// walk towards the hero by a tactic, attack from its list, defend by chance,
// stagger, be knocked down, get up and die. Movement goes through Move, which
// probes for cliffs below and walls ahead, because bodies pass through walls.
//
// An enemy takes part in the fight from its first frame (EnemyManager's
// lists) until it dies: then OnUnitDestroy is raised at once, so the waves
// move on with the last blow, and the body is removed `deathRemoveDelay`
// seconds later.
class EnemyActions : public zx::Component, public IDamagable<DamageObject> {
public:
  static constexpr float kSetZSpreadDelay = 0.1f;
  static constexpr int kMaxNameDraws = 100;
  static constexpr float kCliffProbeDepth = 1.0f;
  // How long a probe's answer is trusted while walking on the same way: at
  // walking speed the look-ahead still covers the ground walked meanwhile.
  static constexpr float kProbeInterval = 0.1f;
  // Below this height an enemy has left the street and falls out of the fight.
  static constexpr float kFellOutBelow = -10;
  // The tag of the boxes that close a wave's area: they stop the hero and a
  // flying enemy, but an enemy walks through one to reach a hero knocked past it.
  static constexpr const char* kWaveAreaTag = "WaveArea";

  // Raised with the enemy's object when it leaves the fight (its death).
  static inline zx::Event<zx::GameObject*> OnUnitDestroy;

  // Scene fields.
  zx::ObjectRef target;  // the hero; found by the tag "Player" when empty
  std::vector<DamageObject> AttackList;
  bool PickRandomAttack = false;
  float hitZRange = 2;
  int defendChance = 0;  // percent
  float hitRecoveryTime = 0.4f;
  float standUpTime = 1.1f;
  bool canDefendDuringAttack = false;
  bool AttackPlayerAirborne = false;
  int AttackCounter = 0;
  bool canHitEnemies = false;
  bool canHitDestroyableObjects = false;
  bool pickARandomName = false;
  std::string enemyNamesList;  // one name per line
  std::string enemyName;
  float attackRangeDistance = 1.4f;
  float closeRangeDistance = 2;
  float midRangeDistance = 3;
  float farRangeDistance = 4.5f;
  float RangeMarging = 1;
  float walkSpeed = 1.95f;
  float walkBackwardSpeed = 1.2f;
  float sightDistance = 10;
  float attackInterval = 1.2f;
  float rotationSpeed = 15;  // radians per second
  float lookaheadDistance = 0.5f;
  bool ignoreCliffs = false;
  float KnockdownTimeout = 1;
  float KnockdownUpForce = 5;
  float KnockbackForce = 4;
  zx::LayerMask HitLayerMask = 0;    // set on the first frame
  zx::LayerMask CollisionLayer = 0;  // "Environment" when left empty
  bool randomizeValues = true;
  float zSpreadMultiplier = 2;
  float deathRemoveDelay = 1.5f;
  std::string projectileTemplate;  // what ThrowProjectile throws (ObjectTemplates)
  // Ours, so that a chain of blows is not a sure thing (all off by default):
  // after `counterAfterHits` hits in a row (each within `chainWindow` s of the
  // last) the enemy takes the next one without staggering and strikes back at
  // once with AttackList[counterAttack]; AttackList[armouredAttack] goes on
  // through hits (they still hurt); and while staggered it blocks a further
  // hit with `guardInChainChance` percent.
  int counterAfterHits = 0;
  float chainWindow = 1.0f;
  int counterAttack = 0;
  int armouredAttack = -1;
  int guardInChainChance = 0;

  // Kept by the component.
  RANGE range = RANGE::FARRANGE;
  ENEMYTACTIC enemyTactic = ENEMYTACTIC::ENGAGE;
  UNITSTATE enemyState = UNITSTATE::IDLE;
  DIRECTION currentDirection = DIRECTION::Right;
  bool targetSpotted = false;
  bool cliffSpotted = false;
  bool wallspotted = false;
  bool isGrounded = false;
  // Whether this enemy is dead: reads as a bool, and every change of any
  // enemy's is counted (`DeathMark::changes`), so that a note of who was
  // dead can tell when it may be stale.
  class DeathMark {
  public:
    DeathMark() = default;
    DeathMark(const DeathMark&) = default;
    DeathMark& operator=(bool dead) {
      if (dead != dead_) ++changes_;
      dead_ = dead;
      return *this;
    }
    DeathMark& operator=(const DeathMark& other) { return *this = other.dead_; }
    operator bool() const { return dead_; }
    static std::uint64_t changes() { return changes_; }

  private:
    bool dead_ = false;
    static inline std::uint64_t changes_ = 0;
  };
  DeathMark isDead;
  float ZSpread = 0;
  DamageObject lastAttack;
  float lastAttackTime = 0;
  bool hasKnockDownAnimation = true;
  int hitsInChain = 0;        // hits taken in a row, for counterAfterHits
  bool armoured = false;      // the attack under way goes on through hits
  zx::Vec3 fixedVelocity{};
  bool updateVelocity = false;

  zx::Ref<zx::Animator> animator;
  // The crowd grid's note on this enemy (CrowdGrid::Build).
  CrowdGrid::Slot crowdSlot;

  std::vector<UNITSTATE> NoMovementStates;
  std::vector<UNITSTATE> HitableStates;
  std::vector<UNITSTATE> defendableStates;

  EnemyActions();
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  void Hit(DamageObject d) override;
  // The attack clip's moment of impact.
  void CheckForHit();
  // A throwing clip's moment of release: the current attack flies off as a Projectile.
  void ThrowProjectile();
  // The end of an attack, a stagger, a defence or a stand-up.
  void Ready();
  // The health component's "Death" callback; only the first one counts.
  void Death();
  // Spreads the enemies in depth so that they do not stack on one line.
  void SetZSpread();

  // Velocity (direction.x * speed, fall, direction.z * speed) for the next
  // physics step; zero in a NoMovementStates state.
  void Move(zx::Vec3 direction, float speed);
  // Walks towards the hero until `proximity` (backing off inside `margin`).
  void WalkTo(float proximity, float margin);
  void Attack();
  // Strikes back at once with AttackList[counterAttack], armoured.
  void Counter();
  void Idle();
  // Faces the hero at once.
  void LookAtTarget();
  bool StateIn(const std::vector<UNITSTATE>& list) const;
  float DistanceToTarget() const;
  RANGE RangeOf(float distance) const;
  bool TargetIsAirborne() const;
  HealthSystem* Health() const;

protected:
  // Turns the body towards the current facing at rotationSpeed.
  void TurnBody(float deltaSeconds);
  zx::Vec3 Position() const;

private:
  void ApplyRandomValues();
  void PickRandomName();
  void SetHitLayers();
  void ReportMissingParts();
  void SetTrigger(const std::string& trigger);
  void SetMovementSpeed(float speed);
  void FaceDirection(DIRECTION dir);
  void FaceTowards(const zx::GameObject& other);

  void PerformAttack(int index);
  // A hit that an armoured attack shrugs off; true when it was.
  bool ThroughArmour(const DamageObject& d);
  // Counts the hit into the chain; true when the enemy counters instead of staggering.
  bool CountsToCounter();
  bool TryDefend(const DamageObject& d);
  void TakeHit(const DamageObject& d);
  void Stagger();
  void StartKnockDown(const DamageObject& d);
  // Drops the parts of a move that lead over a cliff or into a wall.
  zx::Vec3 SafeMove(zx::Vec3 move);
  bool CliffAhead(zx::Vec3 step) const;
  bool WallAhead(zx::Vec3 step, bool walking = false) const;

  zx::Routine KnockDownRoutine(zx::ObjectRef inflictor);
  zx::Routine GroundHitRoutine();
  zx::Routine DeathRoutine();

  struct Probe {
    float sign = 0;
    float checkedAt = -1;
    bool cliff = false;
    bool wall = false;
  };
  Probe& ProbeFor(zx::Vec3 step);

  UnitBody body_{*this, fixedVelocity, updateVelocity};
  Probe probeX_, probeZ_;
  bool reportedEmptyAttacks_ = false;
  float lastHitTaken_ = -1;
};
