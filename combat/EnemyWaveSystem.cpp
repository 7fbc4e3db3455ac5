/*
 * Runs a level as a sequence of enemy waves. Awake puts the enemies to sleep, Start opens the
 * first wave, and from then on OnUnitDestroy drives progress: each destroyed enemy leaves the wave
 * lists, and an emptied current wave moves currentWave on. UpdateAreaColliders then prepares the
 * areas, while StartNewWave wakes the enemies at once or when it is called later. After the last
 * wave a coroutine plays the end effect and EndLevel chooses how the level closes.
 */
#include "combat/EnemyWaveSystem.h"

#include <algorithm>

#include "combat/AreaColliderTrigger.h"
#include "combat/CameraEffects.h"
#include "combat/EnemyActions.h"
#include "combat/EnemyManager.h"
#include "combat/GameManagerLink.h"
#include "combat/UIManager.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"

namespace {
// The level flow's camera takes the active wave's area as the bound of the fight.
constexpr const char* kCameraClass = "CameraFollow";
constexpr const char* kCameraAreaField = "CurrentAreaCollider";
}  // namespace

// ---- Lifecycle -----------------------------------------------------------------

void EnemyWaveSystem::Awake() {
  // Set even for a disabled component, so EnemyManager still reads MaxAttackers from it.
  instance = this;
  if (!enabled()) return;
  // Has to come before the loop, which uses the enemy handles without a null check.
  DropEmptyWaves();
  for (std::size_t w = 0; w < EnemyWaves.size(); ++w) {
    for (const zx::ObjectRef& enemy : EnemyWaves[w].EnemyList) enemy->SetActive(false);
    // Later areas close their part of the street only when their turn comes.
    if (w > 0)
      if (zx::BoxCollider* area = EnemyWaves[w].AreaCollider.get()) area->gameObject().SetActive(false);
  }
  // Sized after the empty waves are gone, so that the flags line up with the wave indexes.
  waveStarted_.assign(EnemyWaves.size(), false);
}

// Dead handles go first, so a wave holding nothing else counts as empty. Its box is switched off
// before the wave is erased, because afterwards nothing here would reach it.
void EnemyWaveSystem::DropEmptyWaves() {
  for (EnemyWave& wave : EnemyWaves)
    std::erase_if(wave.EnemyList, [](const zx::ObjectRef& enemy) { return !enemy; });
  for (const EnemyWave& wave : EnemyWaves) {
    if (!wave.EnemyList.empty()) continue;
    zx::Log::Write("EnemyWaveSystem: " + wave.WaveName + " has no enemies and is left out");
    if (zx::BoxCollider* area = wave.AreaCollider.get()) area->gameObject().SetActive(false);
  }
  std::erase_if(EnemyWaves, [](const EnemyWave& wave) { return wave.EnemyList.empty(); });
}

void EnemyWaveSystem::OnEnable() {
  // The callback holds a raw this, so the subscription must end before the component does; both
  // OnDisable and OnDestroy reset it.
  unitDestroyed_.Set(EnemyActions::OnUnitDestroy, [this](zx::GameObject* enemy) { OnUnitDestroy(enemy); });
}

void EnemyWaveSystem::OnDisable() { unitDestroyed_.Reset(); }
void EnemyWaveSystem::OnDestroy() { unitDestroyed_.Reset(); }

void EnemyWaveSystem::Start() {
  currentWave = 0;
  if (EnemyWaves.empty()) {
    zx::Log::Write("EnemyWaveSystem: no enemy waves in this level");
    return;
  }
  UpdateAreaColliders();
  // UpdateAreaColliders has just scheduled the pointer; this cancels it, as the first wave needs
  // no hint.
  HideHandPointer();
  StartNewWave();
}

// ---- Waves ---------------------------------------------------------------------

void EnemyWaveSystem::StartNewWave() {
  HideHandPointer();
  if (levelComplete || currentWave < 0 || currentWave >= WaveCount()) return;
  // A wave list whose size has changed since Awake, or an Awake that stopped early, leaves the
  // flags out of step, so they start afresh.
  if (waveStarted_.size() != EnemyWaves.size()) waveStarted_.assign(EnemyWaves.size(), false);
  // Several paths can ask for the same wave: the area trigger, spawnEnemyNext and a hero already
  // past the box. Only the first request counts.
  if (waveStarted_[currentWave]) return;
  waveStarted_[currentWave] = true;
  ActivateWave(currentWave);
  // EnemyManager lists enemies that have started, so the newly woken ones get a short delay before
  // tactics are dealt.
  Invoke("SetEnemyTactics", kTacticsDelay);
}

void EnemyWaveSystem::ActivateWave(int wave) {
  for (const zx::ObjectRef& enemy : EnemyWaves[wave].EnemyList)
    if (zx::GameObject* object = enemy.get()) object->SetActive(true);
}

void EnemyWaveSystem::SetEnemyTactics() { EnemyManager::SetEnemyTactics(); }

void EnemyWaveSystem::UpdateAreaColliders() {
  // The cleared wave's area opens up and starts the next wave when the hero walks in.
  if (currentWave > 0 && currentWave - 1 < WaveCount())
    if (zx::BoxCollider* cleared = EnemyWaves[currentWave - 1].AreaCollider.get()) {
      zx::GameObject& object = cleared->gameObject();
      object.SetActive(true);
      cleared->SetEnabled(true);
      cleared->isTrigger = true;
      // Reusing a trigger that is already there keeps the box from starting the wave through two
      // of them.
      auto* trigger = object.GetComponent<AreaColliderTrigger>();
      if (!trigger) trigger = &object.AddComponent<AreaColliderTrigger>();
      trigger->waveSystem = this;
    }
  zx::BoxCollider* current = nullptr;
  if (currentWave < WaveCount()) current = EnemyWaves[currentWave].AreaCollider.get();
  if (current) current->gameObject().SetActive(true);
  // A wave without a box passes null, which clears the camera's bound instead of keeping the
  // previous one.
  GiveAreaToCamera(current);
  Invoke("ShowHandPointer", handPointerDelay);
  if (HeroIsPastClearedArea()) {
    // Knocked through the box during the fight: the hero is in the next area already.
    StartNewWave();
    // StartNewWave leaves currentWave unchanged, so this still finds the cleared wave. Its box has
    // no wave left to start.
    if (zx::BoxCollider* cleared = EnemyWaves[currentWave - 1].AreaCollider.get()) cleared->gameObject().SetActive(false);
  }
}

// For a cleared box centred at x 10 with half width 2 and the next area at 30, the hero must be
// beyond 12; with the next area at -30, below 8. Without both boxes and a hero the answer is no.
bool EnemyWaveSystem::HeroIsPastClearedArea() const {
  if (currentWave <= 0 || currentWave >= WaveCount()) return false;
  const zx::BoxCollider* cleared = EnemyWaves[currentWave - 1].AreaCollider.get();
  const zx::BoxCollider* next = EnemyWaves[currentWave].AreaCollider.get();
  const zx::GameObject* hero = gameObject().world().FindWithTag("Player");
  if (!cleared || !next || !hero) return false;
  // Along the street: the next area lies on one side of the cleared box; past
  // it means beyond the box's far face on that side.
  const zx::CollisionShape box = cleared->WorldShape();
  const float onward = next->WorldShape().center.x - box.center.x;
  const float heroX = hero->transform().position().x;
  return onward < 0 ? heroX < box.center.x - box.halfExtents.x : heroX > box.center.x + box.halfExtents.x;
}

// Reaches the camera through the class database by name. If the class, the field or its setter is
// missing, the bound is quietly skipped.
void EnemyWaveSystem::GiveAreaToCamera(zx::Component* area) {
  const zx::ClassDB& db = zx::ClassDB::Get();
  const zx::FieldInfo* field = db.Find(kCameraClass) ? db.FindField(kCameraClass, kCameraAreaField) : nullptr;
  if (!field || !field->set) return;
  for (zx::Component* camera : gameObject().world().ComponentsOfClass(kCameraClass, false)) {
    std::string error;
    if (!field->set(camera, area ? zx::Value(area->id()) : zx::Value(), error))
      zx::Log::Write("EnemyWaveSystem: the camera refused the wave area: " + error);
  }
}

void EnemyWaveSystem::ShowHandPointer() {
  if (zx::GameObject* pointer = handPointer.get()) pointer->SetActive(true);
}

void EnemyWaveSystem::HideHandPointer() {
  // A pending show must go first, or the pointer would reappear after being hidden.
  CancelInvoke("ShowHandPointer");
  if (zx::GameObject* pointer = handPointer.get()) pointer->SetActive(false);
}

int EnemyWaveSystem::EnemiesLeft() const {
  if (currentWave < 0 || currentWave >= WaveCount()) return 0;
  return static_cast<int>(EnemyWaves[currentWave].EnemyList.size());
}

bool EnemyWaveSystem::AllWavesEmpty() const {
  return std::all_of(EnemyWaves.begin(), EnemyWaves.end(), [](const EnemyWave& w) { return w.EnemyList.empty(); });
}

// Searches every wave, since an enemy may be listed in more than one. Dead handles are swept out
// as well, and dropping one of them also counts as a removal.
bool EnemyWaveSystem::RemoveFromWaves(const zx::GameObject* enemy) {
  bool removed = false;
  for (EnemyWave& wave : EnemyWaves)
    removed |= std::erase_if(wave.EnemyList, [&](const zx::ObjectRef& r) { return r.get() == enemy || !r; }) > 0;
  return removed;
}

void EnemyWaveSystem::OnUnitDestroy(zx::GameObject* enemy) {
  if (levelComplete || !RemoveFromWaves(enemy)) return;
  // A loss in another wave does not advance the level while the current wave still has enemies.
  if (currentWave >= WaveCount() || !EnemyWaves[currentWave].EnemyList.empty()) return;
  ++currentWave;
  if (AllWavesEmpty() || currentWave >= WaveCount()) {
    // Set before the coroutine starts, so destructions during the end effect cannot complete the
    // level twice.
    levelComplete = true;
    StartCoroutine(LevelCompleteRoutine());
    return;
  }
  UpdateAreaColliders();
  // UpdateAreaColliders may already have started this wave; the waveStarted_ flag makes the second
  // call harmless.
  if (spawnEnemyNext) StartNewWave();
}

// ---- Level end -----------------------------------------------------------------

zx::Routine EnemyWaveSystem::LevelCompleteRoutine() {
  HideHandPointer();
  if (activateSlowMotionOnLastHit) {
    CameraEffects::SlowMotion(effectDuration);
    // Waits in real time, so the slowed game clock does not stretch the pause.
    co_await zx::WaitForSecondsRealtime{effectDuration};
  }
  EndLevel();
}

// The next scene takes precedence, then the game manager, then the end screen. The completion
// event follows whichever branch ran.
void EnemyWaveSystem::EndLevel() {
  zx::Log::Write("Level complete");
  if (loadNewLevel && !levelName.empty()) {
    zx::SceneManager::LoadScene(levelName);
  } else if (GameManagerLink::Exists()) {
    zx::World& world = gameObject().world();
    for (zx::GameObject* hero : world.FindGameObjectsWithTag("Player")) world.Destroy(*hero);
    GameManagerLink::Call("TweenLevelCompleted");
    GameManagerLink::Call("UnlockLevel");
  } else {
    ShowEndScreen();
  }
  onLevelComplete.Raise();
}

void EnemyWaveSystem::ShowEndScreen() {
  UIManager* ui = UIManager::instance.get();
  // Without a screen manager nothing is shown, but EndLevel still raises its event.
  if (!ui) return;
  ui->DisableAllScreens();
  ui->ShowMenu(kLevelCompleteScreen);
}

ZX_REGISTER(EnemyWaveSystem) {
  ZX_INSTANCE(EnemyWaveSystem);
  ZX_FIELD(EnemyWaveSystem, MaxAttackers);
  ZX_FIELD(EnemyWaveSystem, currentWave);
  ZX_FIELD(EnemyWaveSystem, activateSlowMotionOnLastHit);
  ZX_FIELD(EnemyWaveSystem, effectDuration);
  ZX_FIELD(EnemyWaveSystem, loadNewLevel);
  ZX_FIELD(EnemyWaveSystem, levelName);
  ZX_FIELD(EnemyWaveSystem, spawnEnemyNext);
  ZX_FIELD(EnemyWaveSystem, handPointer);
  ZX_FIELD(EnemyWaveSystem, handPointerDelay);
  ZX_FIELD(EnemyWaveSystem, levelComplete);
  // Both properties are computed on each read, so they follow the wave lists as enemies fall.
  c.property("waveCount", [](EnemyWaveSystem& w) { return w.WaveCount(); });
  c.property("enemiesLeft", [](EnemyWaveSystem& w) { return w.EnemiesLeft(); });
  ZX_METHOD(EnemyWaveSystem, StartNewWave);
  ZX_METHOD(EnemyWaveSystem, SetEnemyTactics);
  ZX_METHOD(EnemyWaveSystem, ShowHandPointer);
  ZX_METHOD(EnemyWaveSystem, HideHandPointer);
}
