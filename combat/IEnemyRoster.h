#pragma once
#include <vector>

#include "combat/UNITSTATE.h"
#include "platform/core/Ref.h"

// The hero's view of the level's enemies, provided by the enemy side (the
// enemy manager installs one). The hero only asks where the enemies are and
// what they are doing, and tells them when it dies or is revived; without a
// roster installed it sees no enemies and its calls do nothing.
class IEnemyRoster {
public:
  struct Enemy {
    zx::ObjectRef object;
    UNITSTATE state = UNITSTATE::IDLE;
  };

  virtual ~IEnemyRoster() = default;
  // Every enemy whose object is active, lying on the ground or not.
  virtual std::vector<Enemy> Enemies() const = 0;
  virtual void PlayerHasDied() = 0;
  virtual void EnableAllEnemyAIs() = 0;

  // The installed roster, or null. Installing null removes it.
  static IEnemyRoster* Current() { return current_; }
  static void Install(IEnemyRoster* roster) { current_ = roster; }

private:
  static inline IEnemyRoster* current_ = nullptr;
};
