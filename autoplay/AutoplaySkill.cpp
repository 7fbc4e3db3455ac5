#include "autoplay/AutoplaySkill.h"

namespace autoplay {
namespace {

AutoplaySkill Novice() {
  AutoplaySkill s;
  s.name = "novice";
  s.reactionSeconds = 0.5;
  s.menuThinkSeconds = 1.2;
  s.slipChance = 0.3;
  s.laneSlack = 0.8f;
  s.avoidsHoles = true;  // the holes are plain to see; it is the fight that is hard
  s.revivesByVideo = true;  // a beginner takes the second chance it is offered
  return s;
}

AutoplaySkill Average() {
  AutoplaySkill s;
  s.name = "average";
  s.reactionSeconds = 0.28;
  s.menuThinkSeconds = 0.7;
  s.slipChance = 0.12;
  s.laneSlack = 0.7f;
  s.blockChance = 0.35;
  s.kicks = true;
  s.groundAttacks = true;
  s.usesPickups = true;
  s.avoidsHoles = true;
  s.revivesByVideo = true;
  s.doublesBonusByVideo = true;
  return s;
}

// The expert never watches a video: its coins are what a player earns by
// playing alone.
AutoplaySkill Expert() {
  AutoplaySkill s;
  s.name = "expert";
  s.reactionSeconds = 0.12;
  s.menuThinkSeconds = 0.35;
  s.slipChance = 0.03;
  s.laneSlack = 0.6f;
  s.blockChance = 0.8;
  s.kicks = true;
  s.groundAttacks = true;
  s.jumpKicks = true;
  s.usesPickups = true;
  s.avoidsHoles = true;
  s.backsOffWhenHurt = true;
  return s;
}

}  // namespace

std::optional<AutoplaySkill> AutoplaySkill::ForName(const std::string& name) {
  if (name == "novice") return Novice();
  if (name == "average") return Average();
  if (name == "expert") return Expert();
  return std::nullopt;
}

}  // namespace autoplay
