/*
 * Decides once, in Awake, whether to switch the animator on; an animator that is already enabled
 * is never switched off.
 */
#include "level/JRandomAnimator.h"

#include "platform/anim/Animator.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

void JRandomAnimator::Awake() {
  zx::Animator* animation = gameObject().GetComponent<zx::Animator>();
  if (!animation) return;
  if (zx::Random::Range(0, 2) == 1) animation->SetEnabled(true);
}

ZX_REGISTER(JRandomAnimator) {}
