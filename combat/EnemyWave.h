#pragma once
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/BoxCollider.h"

// One wave of a level: its enemies and the box that closes its fighting
// area until they are beaten (then the box becomes the trigger that starts
// the next wave).
struct EnemyWave {
  std::string WaveName = "Wave";
  zx::Ref<zx::BoxCollider> AreaCollider;
  std::vector<zx::ObjectRef> EnemyList;
};
