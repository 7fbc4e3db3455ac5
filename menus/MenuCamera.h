#pragma once
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// Decides when the menu's camera intro may play: at once when no daily
// reward is due, otherwise after the reward was claimed, so the reward panel
// is dealt with before the menu comes in.
class MenuCamera : public zx::Component {
public:
  // Starts disabled in the scene; enabling it plays the intro.
  zx::Ref<zx::Animator> anim;

  void Start() override;
  // The daily reward was claimed: the intro may play now.
  void CallBackDailyRewardClaim();
  // End event of the intro animations.
  void CameraFinish();

  // True while the next daily reward is not due yet (an unreadable moment counts as due).
  static bool IsNextRewardAhead();
};
