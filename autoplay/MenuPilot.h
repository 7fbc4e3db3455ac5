#pragma once
#include <random>
#include <string>

#include "autoplay/AutoplaySkill.h"
#include "autoplay/VideoPolicy.h"

namespace zx {
class World;
}

namespace autoplay {

// Plays the pages between fights as a player does, one press at a time after
// a moment to read the page: the privacy and sign-in page, the daily reward,
// the way from the main menu to the map, the level and the hero, and the hero
// shop (it buys the next hero as soon as the coins on screen cover the price
// shown, and plays with the best hero it owns). It knows both menus, the
// current one and the legacy one (scene "MenuOld").
//
// With a video policy it also watches the menu's rewarded videos: the hero
// offer when it wants the next hero and the coins fall short, the legacy
// menu's free coins (on its main page or in its store, and the "more free
// coins?" offer after them), and the legacy menu's videos that open a locked
// map or level. A video sequence is waited out; one that brings nothing for
// `kVideoPatience` seconds is given up for the rest of the visit.
class MenuPilot {
public:
  static constexpr double kVideoPatience = 20;

  MenuPilot(const AutoplaySkill& skill, const VideoPolicy& videos, std::mt19937_64& random)
      : skill_(skill), videos_(videos), random_(random) {}

  // The level the next level press should start (1 to 30): `planned` when
  // the menu can open it by videos and the policy does that, else `open`.
  void Aim(int planned, int open);
  // One look at the screen at game time `now`; presses at most one button.
  void Update(zx::World& world, double now);
  // A rewarded video shown over the menu played to its end.
  void OnVideoWatched(double now);
  // The bot came back to the menu from a level / the next day began.
  void NewVisit();
  void NewDay();

  int dailyRewardsClaimed() const { return dailyRewards_; }
  int heroesBought() const { return heroesBought_; }
  // Counters since the last call, for the level record.
  int TakeHeroesBought() { return Take(heroesBought_, heroesBoughtReported_); }
  int TakeHeroesByVideo() { return Take(heroesByVideo_, heroesByVideoReported_); }
  int TakeMenuVideos() { return Take(menuVideos_, menuVideosReported_); }
  int TakeMenuCoins() { return Take(menuCoins_, menuCoinsReported_); }

private:
  // A run of rewarded videos the bot asked for in the menu.
  enum class Watch { None, HeroOffer, Hero, Coins, Level, Map };

  static int Take(int total, int& reported) {
    const int n = total - reported;
    reported = total;
    return n;
  }
  bool Ready(double now) const { return now >= nextPress_; }
  // A press, then a pause before the next: page tweens and the menu's click gate.
  // True when the button was there; `landed_` tells whether the finger hit it.
  bool Press(zx::World& world, const std::string& name, double now, double pause);
  bool PressLanded(zx::World& world, const std::string& name, double now, double pause) {
    return Press(world, name, now, pause) && landed_;
  }
  bool SignInPage(zx::World& world, double now);
  bool DailyReward(zx::World& world, double now);
  bool Popups(zx::World& world, double now);
  void Pages(zx::World& world, double now);
  void HeroPage(zx::World& world, double now);
  void LegacyPages(zx::World& world, double now);
  void LegacyHeroPage(zx::World& world, double now);
  int MapOf(int level) const { return level > 15 ? 2 : 1; }

  // Menu videos.
  bool WantsHeroVideos() const;
  bool WantsCoinVideo() const;
  void StartWatching(Watch what, int item, double now);
  // True while the videos asked for still keep the bot waiting.
  bool Watching(zx::World& world, double now);
  bool WatchedItemUnlocked() const;
  void StopWatching(bool gaveUp);

  const AutoplaySkill& skill_;
  const VideoPolicy& videos_;
  std::mt19937_64& random_;
  int level_ = 1;
  double nextPress_ = 0;
  bool landed_ = false;
  int dailyRewards_ = 0;
  int heroesBought_ = 0;
  int heroesBoughtReported_ = 0;

  Watch watch_ = Watch::None;
  int watchItem_ = 0;
  double lastProgress_ = 0;
  int coinsBeforeWatch_ = 0;
  int coinVideosInARow_ = 0;
  int coinVideosToday_ = 0;
  int heroesByVideoToday_ = 0;
  bool heroVideosTriedThisVisit_ = false;
  bool coinVideosTriedThisVisit_ = false;
  // The store was opened for its video at this visit (once, whatever came of it).
  bool storeOpenedThisVisit_ = false;
  // Since when the legacy main page is up without its free-coins part readable.
  double freeCoinsAwaitedSince_ = -1;
  // Opening the planned level by videos failed at this visit: the open level is played instead.
  bool levelVideosFailed_ = false;
  int heroesByVideo_ = 0;
  int heroesByVideoReported_ = 0;
  int menuVideos_ = 0;
  int menuVideosReported_ = 0;
  int menuCoins_ = 0;
  int menuCoinsReported_ = 0;
};

}  // namespace autoplay
