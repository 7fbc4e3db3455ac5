#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "combat/ENEMYTACTIC.h"
#include "platform/core/Ref.h"

class EnemyActions;

// The level's enemies and who of them may attack the hero at once: the
// first MaxEnemyAttacking() active enemies engage, the others keep their
// distance. Lists hold handles, so enemies of an unloaded scene drop out.
class EnemyManager {
public:
  static constexpr int kDefaultMaxAttackers = 3;

  // Every enemy that started and has not died, in start order.
  static inline std::vector<zx::Ref<EnemyActions>> enemyList;
  // Those whose object is active and who are not lying on the ground
  // (rebuilt by getActiveEnemies).
  static inline std::vector<zx::Ref<EnemyActions>> activeEnemies;
  // Those given ENGAGE by the last SetEnemyTactics.
  static inline std::vector<zx::Ref<EnemyActions>> enemiesAttackingPlayer;
  // Moves on with every change the manager makes to enemyList (kept across
  // runs), so that what is built from the list knows when it is stale.
  static inline std::uint64_t listVersion = 0;

  static void AddEnemyToList(EnemyActions& enemy);
  static void RemoveEnemyFromList(EnemyActions& enemy);
  static const std::vector<zx::Ref<EnemyActions>>& getActiveEnemies();

  static void SetEnemyTactics();
  // `enemy` engages; the first other active enemy falls back to medium distance.
  static void setAgressive(EnemyActions& enemy);
  static void ForceEnemyTactic(ENEMYTACTIC tactic);
  static void DisableAllEnemyAIs();
  static void EnableAllEnemyAIs();
  static void PlayerHasDied();
  // The wave system's MaxAttackers, or 3 without one.
  static int MaxEnemyAttacking();

  // For the driver and tests.
  static std::vector<std::string> ActiveEnemyNames();
  static int EnemyCount();
  static void Clear();

private:
  static void Prune();
  static void SetAllAIs(bool enabled);
};
