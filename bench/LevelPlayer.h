/*
 * Picks the living, active enemy nearest to the hero and steers or punches by queueing key events.
 * Step decides, Walk turns the decision into four key states, and Hold queues an event only when a
 * state changes. Those states carry over between calls, so the same player object must serve a
 * whole run.
 */
#pragma once
#include <cmath>
#include <limits>
#include <string>

#include "combat/EnemyActions.h"
#include "combat/EnemyManager.h"
#include "combat/PlayerCombat.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace zx::bench {

// The scripted player of the tests, reading the world directly: walk to the
// nearest enemy, face it and punch; walk on when nobody is about.
class LevelPlayer {
public:
  void Step(World& world) {
    GameObject* hero = world.FindWithTag("Player");
    if (!hero) return;
    const Vec3 h = hero->transform().position();
    const EnemyActions* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const Ref<EnemyActions>& ref : EnemyManager::enemyList) {
      const EnemyActions* e = ref.get();
      if (!e || e->isDead || !e->gameObject().activeInHierarchy()) continue;
      const Vec3 p = e->transform().position();
      const float d = std::fabs(p.x - h.x) + std::fabs(p.z - h.z);
      if (d < best) best = d, nearest = e;
    }
    if (!nearest) return Walk(true, "right", false, false);
    const Vec3 p = nearest->transform().position();
    const float dx = p.x - h.x, dz = p.z - h.z;
    const char* towards = dx > 0 ? "left" : "right";
    // Punching starts within 1.0 in x and 0.5 in z. Smaller limits choose the keys: at dx 0.5 and
    // dz 0.6 only "down" is held, while dx 0.8 would add "left".
    if (std::fabs(dx) > 1.0f || std::fabs(dz) > 0.5f) return Walk(std::fabs(dx) > 0.7f, towards, dz < -0.25f, dz > 0.25f);
    Walk(false, towards, false, false);
    const DIRECTION facing = hero->GetComponent<PlayerCombat>()->currentDirection;
    // Larger x counts as left here; a hero facing away gets a key press towards the enemy before
    // the punch.
    if ((dx > 0) != (facing == DIRECTION::Left)) Input::QueueKeyPress(towards);
    Input::QueueKeyPress("z");
  }

private:
  void Hold(const std::string& key, bool held) {
    bool& state = key == "left" ? left_ : key == "right" ? right_ : key == "up" ? up_ : down_;
    if (state == held) return;
    state = held;
    held ? Input::QueueKeyDown(key) : Input::QueueKeyUp(key);
  }
  void Walk(bool walking, const std::string& towards, bool up, bool down) {
    Hold(towards, walking);
    // The nearest enemy may have changed sides since the last Step, leaving the opposite key held.
    Hold(towards == "left" ? "right" : "left", false);
    Hold("up", up);
    Hold("down", down);
  }
  bool left_ = false, right_ = false, up_ = false, down_ = false;
};

}  // namespace zx::bench
