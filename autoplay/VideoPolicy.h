#pragma once
#include <optional>
#include <string>

#include "autoplay/AutoplaySkill.h"

namespace autoplay {

// Which rewarded videos the bot watches, beyond the skill's own habit
// (`--videos none|some|all`; without the option the skill decides alone, as
// it always did, so the balance report stays reproducible):
//   none  no video at all, not even the revive or the doubled bonus;
//   some  the skill's level videos, the level's free coins, and in the menu
//         one hero a day by videos when the coins fall short of the next one,
//         and one free-coins video a day;
//   all   every offer: revives, doubled bonuses, free coins after each level,
//         a hero by videos at every visit of the hero page it cannot pay for,
//         the menu's free coins with two more after them, and locked levels
//         and maps opened by videos instead of being played up to.
struct VideoPolicy {
  std::string name;  // empty: the skill's own habit
  // Heroes unlocked by videos: at most one per visit of the hero page, and at
  // most this many per day of play.
  int heroesPerDay = 0;
  // Free-coins videos in the menu per day, and in a row at one visit (the
  // first one, then the "more free coins?" yes).
  int coinVideosPerDay = 0;
  int coinVideosInARow = 0;
  // A locked planned level (and its map) is opened by videos where the menu offers that.
  bool opensLevelsByVideo = false;

  static std::optional<VideoPolicy> ForName(const std::string& name);
  // The level pages' videos follow the policy; without one the skill's stay.
  void ApplyTo(AutoplaySkill& skill) const;
  bool WatchesMenuVideos() const { return heroesPerDay > 0 || coinVideosPerDay > 0 || opensLevelsByVideo; }
};

}  // namespace autoplay
