#pragma once
#include <string>
#include <vector>

#include "combat/EnemyWave.h"
#include "combat/ScopedSubscription.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace zx {
class GameObject;
}

// Splits a level into waves. The first wave starts on the first frame; each
// later one starts when the hero walks into the cleared wave's area box. The
// last enemy of the last wave ends the level: a slow motion, then the level
// flow's level-complete pair on the game manager when there is one, else the
// "LevelComplete" screen of the fight's screen manager.
class EnemyWaveSystem : public zx::Component {
public:
  static constexpr const char* kLevelCompleteScreen = "LevelComplete";
  static constexpr float kTacticsDelay = 0.1f;

  static inline zx::Ref<EnemyWaveSystem> instance;
  // Raised once, when the level has been completed (after the end effects).
  static inline zx::Event<> onLevelComplete;

  // Scene fields.
  int MaxAttackers = 3;
  std::vector<EnemyWave> EnemyWaves;
  bool activateSlowMotionOnLastHit = false;
  float effectDuration = 1.5f;
  bool loadNewLevel = false;
  std::string levelName;
  bool spawnEnemyNext = false;
  zx::ObjectRef handPointer;  // the hint that points the hero onwards
  float handPointerDelay = 1;

  // Kept by the component.
  int currentWave = 0;
  bool levelComplete = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

  // Activates the enemies of the current wave (once per wave).
  void StartNewWave();
  // Hands out tactics to the active enemies (a named callback after a wave starts).
  void SetEnemyTactics();
  void ShowHandPointer();
  void HideHandPointer();

  int WaveCount() const { return static_cast<int>(EnemyWaves.size()); }
  // Enemies still standing in the current wave.
  int EnemiesLeft() const;
  bool AllWavesEmpty() const;

private:
  void DropEmptyWaves();
  void UpdateAreaColliders();
  bool HeroIsPastClearedArea() const;
  void GiveAreaToCamera(zx::Component* area);
  void ActivateWave(int wave);
  void OnUnitDestroy(zx::GameObject* enemy);
  bool RemoveFromWaves(const zx::GameObject* enemy);
  zx::Routine LevelCompleteRoutine();
  void EndLevel();
  void ShowEndScreen();

  ScopedSubscription<zx::GameObject*> unitDestroyed_;
  std::vector<bool> waveStarted_;
};
