#pragma once
#include <cstdint>
#include <iosfwd>
#include <random>
#include <vector>

#include "autoplay/AutoplaySkill.h"
#include "autoplay/FightPilot.h"
#include "autoplay/HeroLookup.h"
#include "autoplay/LevelPagesPilot.h"
#include "autoplay/LevelRecord.h"
#include "autoplay/MenuPilot.h"
#include "autoplay/VideoPolicy.h"
#include "platform/core/Ids.h"

namespace zx {
class Engine;
}
class GameManager;

namespace autoplay {

struct AutoplayPlan {
  int firstLevel = 1;
  int lastLevel = 30;
  AutoplaySkill skill;
  // The menu's videos; the level pages' follow the skill (which the policy may have changed).
  VideoPolicy videos;
  std::uint64_t seed = 0;
  // A level the bot has not cleared after this much fighting ends the run.
  double giveUpFightSeconds = 1800;
  // The player comes back the next day after this many levels (the daily reward).
  int levelsPerDay = 3;
};

// Plays the game from launch as a player would, from whatever the store
// holds: it claims the daily reward, walks the menu to each level of the
// plan, shops for heroes, fights, and takes the pages after the fight, all
// through buttons and keys. A level of the plan that is still locked is
// reached by playing the last open level before it first ("on the way"), and
// a planned level the store shows cleared (it has a best score) is skipped,
// so a run on a store goes on where the last one stopped. It prints one line
// per level and keeps the records of the planned ones.
class AutoplaySession {
public:
  AutoplaySession(zx::Engine& engine, AutoplayPlan plan, std::ostream& out);

  // Runs frames until the plan is played, the bot gives up or the game quits.
  // True when every planned level was cleared.
  bool Run();

  const std::vector<LevelRecord>& records() const { return records_; }
  double simulatedSeconds() const { return frames_ * kFrame; }
  long long frames() const { return frames_; }

private:
  static constexpr double kFrame = 1.0 / 60.0;

  int LevelToPlay() const;
  bool AdOnScreen(double now);
  bool InMenu() const;
  bool InLevelScene() const;
  void BeforeFrame();
  void InLevel(double now);
  void BackInMenu();
  void Print(const LevelRecord& record, bool onTheWay);

  zx::Engine& engine_;
  AutoplayPlan plan_;
  std::ostream& out_;
  std::mt19937_64 random_;
  MenuPilot menu_;
  FightPilot fight_;
  HeroLookup hero_;
  LevelPagesPilot pages_;
  std::vector<LevelRecord> records_;

  long long frames_ = 0;
  int cursor_;
  bool gaveUp_ = false;
  // The level being played, from its first scene to the menu.
  bool inLevel_ = false;
  LevelRecord current_;
  int coinsAtStart_ = 0;
  // The game manager's object of the attempt under way; a retry builds a new one.
  zx::ObjectId attempt_{};
  bool heroDown_ = false;
  bool completeSeen_ = false;
  int levelsToday_ = 0;
  double adSeenAt_ = -1;
  // A rewarded video is on the screen (its end, in the menu, is a video watched there).
  bool rewardedUp_ = false;
};

}  // namespace autoplay
