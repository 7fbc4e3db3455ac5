#pragma once
#include <string>

namespace autoplay {

// What one level cost and paid the bot, from the level selection to the menu again.
struct LevelRecord {
  int level = 0;
  int hero = 0;
  double fightSeconds = 0;  // scaled game time in the fight, every attempt together
  int attempts = 0;
  int deaths = 0;
  int revives = 0;
  double healthLeft = 0;  // share of the hero's health when the level was cleared
  int coinsEarned = 0;
  int videosWatched = 0;
  int heroesBought = 0;   // on the hero page before the level
  bool cleared = false;
};

}  // namespace autoplay
