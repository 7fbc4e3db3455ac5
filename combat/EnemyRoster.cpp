/*
 * Presents EnemyManager's list to the hero's side through IEnemyRoster, leaving out enemies whose
 * object is gone or inactive, and passes the AI switches on.
 */
#include "combat/EnemyRoster.h"

#include "combat/EnemyActions.h"
#include "combat/EnemyManager.h"
#include "platform/core/GameObject.h"

namespace {
// Initialised for its side effect, which puts the roster in place during static initialisation.
[[maybe_unused]] const bool installedAtStart = (EnemyRoster::InstallIfNone(), true);
}

std::vector<IEnemyRoster::Enemy> EnemyRoster::Enemies() const {
  std::vector<Enemy> enemies;
  for (const zx::Ref<EnemyActions>& ref : EnemyManager::enemyList) {
    EnemyActions* enemy = ref.get();
    if (!enemy || !enemy->gameObject().activeInHierarchy()) continue;
    enemies.push_back({&enemy->gameObject(), enemy->enemyState});
  }
  return enemies;
}

void EnemyRoster::PlayerHasDied() { EnemyManager::PlayerHasDied(); }
void EnemyRoster::EnableAllEnemyAIs() { EnemyManager::EnableAllEnemyAIs(); }

// Built on first use, so start-up code can ask for it early.
EnemyRoster& EnemyRoster::Instance() {
  static EnemyRoster roster;
  return roster;
}

void EnemyRoster::InstallIfNone() {
  if (!IEnemyRoster::Current()) IEnemyRoster::Install(&Instance());
}
