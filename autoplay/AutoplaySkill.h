#pragma once
#include <optional>
#include <string>

namespace autoplay {

// How well the bot plays: how long it takes to react, how often its fingers
// slip, and what it knows to do in a fight and between fights.
struct AutoplaySkill {
  std::string name;
  double reactionSeconds = 0.3;  // between two looks at the fight
  double menuThinkSeconds = 0.6; // before each press on a page
  double slipChance = 0.1;       // a press that misses or hits the wrong button
  float laneSlack = 0.4f;        // how far off the enemy's depth it still punches
  double blockChance = 0;        // holds defend when an enemy in reach winds up
  bool kicks = false;            // mixes kick chains with punch chains
  bool groundAttacks = false;    // punches enemies lying on the ground
  bool jumpKicks = false;        // jump-kicks into a crowd
  bool usesPickups = false;      // walks to weapons (and health when hurt)
  bool avoidsHoles = false;      // steers round the holes in the street
  bool backsOffWhenHurt = false; // keeps its distance from a crowd when low
  // Rewarded videos it is willing to watch.
  bool revivesByVideo = false;
  bool doublesBonusByVideo = false;
  bool freeCoinsByVideo = false;

  static std::optional<AutoplaySkill> ForName(const std::string& name);
};

}  // namespace autoplay
