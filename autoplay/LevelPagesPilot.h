#pragma once
#include <random>
#include <string>

#include "autoplay/AutoplaySkill.h"

namespace zx {
class World;
}

namespace autoplay {

// The pages over a level: it closes the first-time help, takes or declines
// the revive offer, retries a failed level, takes the free coins, the bonus
// (doubled by a video when the skill watches one) and answers the rate
// prompt. A video that brings nothing within `kVideoPatience` is given up,
// and the plain choice is taken instead.
class LevelPagesPilot {
public:
  static constexpr double kVideoPatience = 40;

  LevelPagesPilot(const AutoplaySkill& skill, std::mt19937_64& random) : skill_(skill), random_(random) {}

  void Reset();
  // The hero is lost (fallen out of the street): the next pause page restarts the level.
  void WantRestart() { restart_ = true; }
  // True while a page covers the fight.
  bool Update(zx::World& world, double now);

  int TakeRevives() { return Take(revives_); }
  int TakeVideos() { return Take(videos_); }

private:
  static int Take(int& counter) {
    const int n = counter;
    counter = 0;
    return n;
  }
  bool Press(zx::World& world, const std::string& name, double now, double pause = 0.6);
  void SaveMe(zx::World& world, double now);
  void LevelComplete(zx::World& world, double now);
  void Bonus(zx::World& world, double now);
  bool WaitingForVideo(double now) const { return videoAskedAt_ >= 0 && now - videoAskedAt_ < kVideoPatience; }

  const AutoplaySkill& skill_;
  std::mt19937_64& random_;
  double nextPress_ = 0;
  double videoAskedAt_ = -1;
  std::string videoPage_;
  bool videoFailed_ = false;
  bool freeCoinsTaken_ = false;
  bool restart_ = false;
  int coinsBeforeVideo_ = 0;
  int revives_ = 0;
  int videos_ = 0;
};

}  // namespace autoplay
