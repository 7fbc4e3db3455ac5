/*
 * Turns an option's name into menu limits, then overrides a skill's video switches to match, going
 * by the stored name and not by the limits.
 */
#include "autoplay/VideoPolicy.h"

namespace autoplay {

std::optional<VideoPolicy> VideoPolicy::ForName(const std::string& name) {
  VideoPolicy policy;
  policy.name = name;
  // Both keep zero limits, but ApplyTo tells them apart: "none" turns the skill's videos off, an
  // empty name changes nothing.
  if (name.empty() || name == "none") return policy;
  if (name == "some") {
    policy.heroesPerDay = 1;
    policy.coinVideosPerDay = 1;
    policy.coinVideosInARow = 1;
    return policy;
  }
  if (name == "all") {
    policy.heroesPerDay = 1000;
    policy.coinVideosPerDay = 1000;
    policy.coinVideosInARow = 3;
    policy.opensLevelsByVideo = true;
    return policy;
  }
  // Names must match exactly: "All" ends here.
  return std::nullopt;
}

void VideoPolicy::ApplyTo(AutoplaySkill& skill) const {
  if (name == "none") {
    skill.revivesByVideo = false;
    skill.doublesBonusByVideo = false;
    skill.freeCoinsByVideo = false;
  } else if (name == "some") {
    // Revives and doubled bonuses stay as the skill had them.
    skill.freeCoinsByVideo = true;
  } else if (name == "all") {
    skill.revivesByVideo = true;
    skill.doublesBonusByVideo = true;
    skill.freeCoinsByVideo = true;
  }
}

}  // namespace autoplay
