/*
 * Starts the next wave on the first entry by an object tagged "Player", then switches its own
 * object off.
 */
#include "combat/AreaColliderTrigger.h"

#include "combat/EnemyWaveSystem.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

void AreaColliderTrigger::OnTriggerEnter(zx::Collider& other) {
  if (fired_ || other.gameObject().tag != "Player") return;
  // Set first, so another entry during StartNewWave is ignored.
  fired_ = true;
  if (EnemyWaveSystem* waves = waveSystem.get()) waves->StartNewWave();
  gameObject().SetActive(false);
}

ZX_REGISTER(AreaColliderTrigger) { ZX_FIELD(AreaColliderTrigger, waveSystem); }
