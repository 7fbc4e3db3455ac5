#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class EnemyWaveSystem;

// On a cleared wave's area box: when the hero walks into it, the next wave
// starts and the box goes away.
class AreaColliderTrigger : public zx::Component {
public:
  zx::Ref<EnemyWaveSystem> waveSystem;

  void OnTriggerEnter(zx::Collider& other) override;

private:
  bool fired_ = false;
};
