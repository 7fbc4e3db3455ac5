#include "combat/CrowdSpacing.h"

#include <cmath>

#include "combat/EnemyActions.h"
#include "combat/EnemyManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

zx::Vec3 CrowdSpacing::Push(const EnemyActions& self) {
  const zx::Vec3 here = self.transform().position();
  zx::Vec3 push{};
  bool selfSeen = false;
  for (const zx::Ref<EnemyActions>& ref : EnemyManager::enemyList) {
    const EnemyActions* other = ref.get();
    if (other == &self) selfSeen = true;
    if (!other || other == &self || other->isDead || !other->gameObject().activeInHierarchy()) continue;
    const zx::Vec3 there = other->transform().position();
    const float dx = here.x - there.x, dz = (here.z - there.z) * kDepthWeight;
    const float distance = std::hypot(dx, dz);
    if (distance >= kPersonalSpace) continue;
    const float overlap = 1 - distance / kPersonalSpace;
    // Two at the same spot part along the street, by their order in the list.
    if (distance < 1e-4f) {
      push.x += (selfSeen ? -1.0f : 1.0f) * overlap;
      continue;
    }
    push.x += dx / distance * overlap;
    push.z += dz / distance * overlap / kDepthWeight;
  }
  const float length = std::hypot(push.x, push.z);
  return length > 1 ? push / length : push;
}
