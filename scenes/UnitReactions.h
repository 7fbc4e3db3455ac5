#pragma once
#include "platform/anim/AnimatorController.h"

// How a fighter's animation answers blows, the hero's and every enemy's
// alike: the two staggers, the knock-down's flight, lying and standing up,
// and death. Enemies add a defence clip and the ground hit.
struct UnitReactions {
  float standUpSeconds = 0.8f;
  // A blocked blow plays "Defend" once (the hero holds its own Defend state instead).
  bool defendClip = false;
  // A blow on the ground plays "GroundHit" and the unit lies on.
  bool groundHit = false;

  void AddTo(zx::AnimatorController& c) const;
};
