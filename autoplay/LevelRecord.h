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
  int videosWatched = 0;  // the menu's before the level and the level's own
  int heroesBought = 0;   // on the hero page before the level
  // In the menu before the level: rewarded videos watched, the coins they
  // paid, and heroes unlocked by them.
  int menuVideos = 0;
  int menuCoins = 0;
  int heroesByVideo = 0;
  bool cleared = false;
};

}  // namespace autoplay
