/*
 * Rewrites the wave label from the wave system in each LateUpdate; without waves the label is
 * emptied.
 */
#include "combat/WaveCounter.h"

#include <algorithm>

#include "combat/EnemyWaveSystem.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"

void WaveCounter::Awake() {
  if (!label) label = gameObject().GetComponent<zx::Text>();
}

std::string WaveCounter::Describe() const {
  const EnemyWaveSystem* waves = EnemyWaveSystem::instance.get();
  if (!waves || waves->WaveCount() == 0) return "";
  const int count = waves->WaveCount();
  // `currentWave` counts from 0: with 4 waves, 1 shows as 2, and 4, past the end, is held at 4.
  const int shown = std::clamp(waves->currentWave + 1, 1, count);
  return prefix + std::to_string(shown) + "/" + std::to_string(count);
}

void WaveCounter::LateUpdate() {
  if (zx::Text* text = label.get()) text->text = Describe();
}

ZX_REGISTER(WaveCounter) {
  ZX_FIELD(WaveCounter, label);
  ZX_FIELD(WaveCounter, prefix);
  ZX_METHOD(WaveCounter, Describe);
}
