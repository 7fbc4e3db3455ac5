#pragma once
#include <random>
#include <string>

#include "autoplay/AutoplaySkill.h"

namespace zx {
class World;
}

namespace autoplay {

// Plays the pages between fights as a player does, one press at a time after
// a moment to read the page: the privacy and sign-in page, the daily reward,
// the way from the main menu to the map, the level and the hero, and the hero
// shop (it buys the next hero as soon as the coins on screen cover the price
// shown, and plays with the best hero it owns).
class MenuPilot {
public:
  MenuPilot(const AutoplaySkill& skill, std::mt19937_64& random) : skill_(skill), random_(random) {}

  // The level the next Play press should start (1 to 30).
  void Aim(int level) { level_ = level; }
  // One look at the screen at game time `now`; presses at most one button.
  void Update(zx::World& world, double now);

  int dailyRewardsClaimed() const { return dailyRewards_; }
  int heroesBought() const { return heroesBought_; }
  // Counters since the last call, for the level record.
  int TakeHeroesBought();

private:
  bool Ready(double now) const { return now >= nextPress_; }
  // A press, then a pause before the next: page tweens and the menu's one-second click gate.
  bool Press(zx::World& world, const std::string& name, double now, double pause);
  bool SignInPage(zx::World& world, double now);
  bool DailyReward(zx::World& world, double now);
  bool Popups(zx::World& world, double now);
  void Pages(zx::World& world, double now);
  void HeroPage(zx::World& world, double now);
  int MapOf(int level) const { return level > 15 ? 2 : 1; }

  const AutoplaySkill& skill_;
  std::mt19937_64& random_;
  int level_ = 1;
  double nextPress_ = 0;
  int dailyRewards_ = 0;
  int heroesBought_ = 0;
  int heroesBoughtReported_ = 0;
};

}  // namespace autoplay
