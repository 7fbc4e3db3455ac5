/*
 * Keeps the shared lists of enemies and decides who attacks the hero. Enemies join through
 * AddEnemyToList and leave through RemoveEnemyFromList. SetEnemyTactics walks the active ones in
 * list order and hands out attack slots up to MaxEnemyAttacking. The state is static, so every
 * caller sees the same lists. Prune drops dead handles before a walk, which lets the loops use
 * handles without a null check.
 */
#include "combat/EnemyManager.h"

#include <algorithm>

#include "combat/EnemyAI.h"
#include "combat/EnemyActions.h"
#include "combat/EnemyRoster.h"
#include "combat/EnemyWaveSystem.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"

namespace {
// Matches by address, so two enemies with equal contents stay distinct.
bool Contains(const std::vector<zx::Ref<EnemyActions>>& list, const EnemyActions& enemy) {
  return std::any_of(list.begin(), list.end(), [&](const zx::Ref<EnemyActions>& r) { return r.get() == &enemy; });
}

std::size_t Erase(std::vector<zx::Ref<EnemyActions>>& list, const EnemyActions& enemy) {
  return std::erase_if(list, [&](const zx::Ref<EnemyActions>& r) { return r.get() == &enemy; });
}
}  // namespace

// The version moves only when a handle was really dropped, so pruning an intact list makes nothing
// stale.
void EnemyManager::Prune() {
  if (std::erase_if(enemyList, [](const zx::Ref<EnemyActions>& r) { return !r; }) > 0) ++listVersion;
}

void EnemyManager::AddEnemyToList(EnemyActions& enemy) {
  Prune();
  // Comes before the duplicate check, so even an enemy that is already listed brings back a
  // missing roster.
  EnemyRoster::InstallIfNone();
  if (Contains(enemyList, enemy)) return;
  enemyList.emplace_back(&enemy);
  ++listVersion;
}

void EnemyManager::RemoveEnemyFromList(EnemyActions& enemy) {
  // An enemy whose object is being destroyed takes every other one that is
  // going with it off the lists in the same pass: their own removals then
  // find nothing left to do, and the tactics are handed out once, as the
  // last of them would have left them. A scene of N enemies unloads in one
  // pass over the lists instead of N.
  const auto leaving = [&](const zx::Ref<EnemyActions>& r) {
    const EnemyActions* other = r.get();
    return other == &enemy || (other && enemy.gameObject().IsDestroyed() && other->gameObject().IsDestroyed());
  };
  // Tactics are dealt again only if the main list shrank, so a repeated removal changes nothing
  // for the others.
  const bool listed = std::erase_if(enemyList, leaving) > 0;
  if (listed) ++listVersion;
  std::erase_if(activeEnemies, leaving);
  std::erase_if(enemiesAttackingPlayer, leaving);
  if (listed) SetEnemyTactics();
}

// Rebuilds the one shared list and returns a reference to it. A further call while a caller is
// still looping over the result would invalidate that loop.
const std::vector<zx::Ref<EnemyActions>>& EnemyManager::getActiveEnemies() {
  Prune();
  activeEnemies.clear();
  for (const zx::Ref<EnemyActions>& ref : enemyList) {
    const EnemyActions* enemy = ref.get();
    if (enemy->isDead || !enemy->gameObject().activeInHierarchy()) continue;
    if (enemy->enemyState == UNITSTATE::KNOCKDOWNGROUNDED) continue;
    activeEnemies.push_back(ref);
  }
  return activeEnemies;
}

// With a limit of 3 and five active enemies, indexes 0 to 2 engage and 3 and 4 keep their
// distance. A limit of 0 engages nobody.
void EnemyManager::SetEnemyTactics() {
  const int maxAttackers = MaxEnemyAttacking();
  enemiesAttackingPlayer.clear();
  int index = 0;
  for (const zx::Ref<EnemyActions>& ref : getActiveEnemies()) {
    const bool engage = index++ < maxAttackers;
    ref->enemyTactic = engage ? ENEMYTACTIC::ENGAGE : ENEMYTACTIC::KEEPMEDIUMDISTANCE;
    if (engage) enemiesAttackingPlayer.push_back(ref);
  }
}

// Trades one slot: with A, B and C attacking, a call for D makes A step back and leaves B and C
// alone.
void EnemyManager::setAgressive(EnemyActions& enemy) {
  enemy.enemyTactic = ENEMYTACTIC::ENGAGE;
  for (const zx::Ref<EnemyActions>& ref : getActiveEnemies()) {
    if (ref.get() == &enemy) continue;
    ref->enemyTactic = ENEMYTACTIC::KEEPMEDIUMDISTANCE;
    Erase(enemiesAttackingPlayer, *ref);
    break;
  }
  if (!Contains(enemiesAttackingPlayer, enemy)) enemiesAttackingPlayer.emplace_back(&enemy);
}

// Leaves enemiesAttackingPlayer as it was, so that list can differ from the tactics until the next
// SetEnemyTactics.
void EnemyManager::ForceEnemyTactic(ENEMYTACTIC tactic) {
  for (const zx::Ref<EnemyActions>& ref : getActiveEnemies()) ref->enemyTactic = tactic;
}

void EnemyManager::SetAllAIs(bool enabled) {
  Prune();
  // Walks the full list, so inactive and knocked-down enemies are switched too.
  for (const zx::Ref<EnemyActions>& ref : enemyList)
    if (auto* ai = dynamic_cast<EnemyAI*>(ref.get())) ai->enableAI = enabled;
}

void EnemyManager::DisableAllEnemyAIs() { SetAllAIs(false); }
void EnemyManager::EnableAllEnemyAIs() { SetAllAIs(true); }
void EnemyManager::PlayerHasDied() { DisableAllEnemyAIs(); }

int EnemyManager::MaxEnemyAttacking() {
  const EnemyWaveSystem* waves = EnemyWaveSystem::instance.get();
  return waves ? waves->MaxAttackers : kDefaultMaxAttackers;
}

// Unlike getActiveEnemies, this also names enemies lying on the ground.
std::vector<std::string> EnemyManager::ActiveEnemyNames() {
  Prune();
  std::vector<std::string> names;
  for (const zx::Ref<EnemyActions>& ref : enemyList)
    if (!ref->isDead && ref->gameObject().activeInHierarchy()) names.push_back(ref->gameObject().name());
  return names;
}

int EnemyManager::EnemyCount() {
  Prune();
  return static_cast<int>(enemyList.size());
}

void EnemyManager::Clear() {
  enemyList.clear();
  ++listVersion;
  activeEnemies.clear();
  enemiesAttackingPlayer.clear();
}

ZX_REGISTER(EnemyManager) {
  ZX_METHOD(EnemyManager, SetEnemyTactics);
  // The method takes a reference, so a null argument is dropped here.
  c.method("setAgressive", +[](EnemyActions* enemy) {
    if (enemy) EnemyManager::setAgressive(*enemy);
  });
  ZX_METHOD(EnemyManager, ForceEnemyTactic);
  ZX_METHOD(EnemyManager, DisableAllEnemyAIs);
  ZX_METHOD(EnemyManager, EnableAllEnemyAIs);
  ZX_METHOD(EnemyManager, PlayerHasDied);
  ZX_METHOD(EnemyManager, MaxEnemyAttacking);
  ZX_METHOD(EnemyManager, ActiveEnemyNames);
  ZX_METHOD(EnemyManager, EnemyCount);
}
