#include "autoplay/MenuPilot.h"

#include <algorithm>
#include <cmath>

#include "autoplay/Tap.h"
#include "menus/Menu.h"
#include "menus/MenuOld.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "profile/GameData.h"

namespace autoplay {
namespace {
// Longer than the menu's click gate, so that no press is refused.
constexpr double kGatedPause = 1.1;
constexpr double kBrowsePause = 0.25;  // between two presses of the hero arrows
constexpr int kHeroes = 9;
constexpr int kDays = 4;
// The legacy menu's next button cycles through heroes 1 to 6.
constexpr int kLegacyHeroes = MenuOld::kLastCycledHero;
// Reading the message after a coin video before answering it; by then the
// network has the next video ready (asked for at once, it may have none yet).
constexpr double kReadCoinMessage = 2.0;

// The number a label shows ("1250", ": 1250", "80,000"); -1 when it shows none.
int NumberShown(const std::string& text) {
  int value = -1;
  for (char c : text) {
    if (c < '0' || c > '9') continue;
    value = (value < 0 ? 0 : value) * 10 + (c - '0');
    if (value > 100000000) return -1;
  }
  return value;
}

// A legacy panel has slid to its resting place on the screen.
bool Resting(const zx::ObjectRef& panel) {
  const zx::GameObject* object = panel.get();
  if (!object || !object->activeInHierarchy()) return false;
  const zx::Vec3 at = object->transform().localPosition;
  return std::abs(at.x) < 1 && std::abs(at.y) < 1;
}
}  // namespace

void MenuPilot::Aim(int planned, int open) {
  level_ = videos_.opensLevelsByVideo && MenuOld::instance.get() && !levelVideosFailed_ ? planned : open;
}

void MenuPilot::NewVisit() {
  heroVideosTriedThisVisit_ = false;
  coinVideosTriedThisVisit_ = false;
  storeOpenedThisVisit_ = false;
  freeCoinsAwaitedSince_ = -1;
  levelVideosFailed_ = false;
}

void MenuPilot::NewDay() {
  heroesByVideoToday_ = 0;
  coinVideosToday_ = 0;
}

bool MenuPilot::Press(zx::World& world, const std::string& name, double now, double pause) {
  if (!Tap::Visible(world, name)) return false;
  // A slip: the finger lands beside the button, and the player looks again.
  std::uniform_real_distribution<double> chance(0, 1);
  std::uniform_real_distribution<double> think(0.5, 1.5);
  nextPress_ = now + pause + skill_.menuThinkSeconds * think(random_);
  landed_ = chance(random_) >= skill_.slipChance * 0.5;
  if (landed_) Tap::Press(world, name);
  return true;
}

void MenuPilot::Update(zx::World& world, double now) {
  if (!Ready(now)) return;
  if (SignInPage(world, now) || DailyReward(world, now)) return;
  if (watch_ != Watch::None && Watching(world, now)) return;
  if (Popups(world, now)) return;
  Pages(world, now);
}

bool MenuPilot::SignInPage(zx::World& world, double now) {
  return Press(world, "AcceptButton", now, 0.3) || Press(world, "GuestButton", now, 0.3);
}

bool MenuPilot::DailyReward(zx::World& world, double now) {
  for (int day = 1; day <= kDays; ++day) {
    const std::string name = "Day" + std::to_string(day) + "Button";
    if (!Tap::Visible(world, name)) continue;
    const int before = GameData::GetCoins();
    Press(world, name, now, 0.5);
    if (GameData::GetCoins() > before) ++dailyRewards_;
    return true;
  }
  return false;
}

// Messages after a purchase or a video, the exit page and the video offer: the bot says no and goes on.
bool MenuPilot::Popups(zx::World& world, double now) {
  return Press(world, "ExitNoButton", now, 0.3) || Press(world, "OkButton", now, 0.5) ||
         Press(world, "NoButton", now, 0.5) || Press(world, "VideoCloseButton", now, 0.5);
}

// ---- Menu videos ----------------------------------------------------------------------

bool MenuPilot::WantsHeroVideos() const {
  return heroesByVideoToday_ < videos_.heroesPerDay && !heroVideosTriedThisVisit_;
}

bool MenuPilot::WantsCoinVideo() const {
  return coinVideosToday_ < videos_.coinVideosPerDay && !coinVideosTriedThisVisit_;
}

void MenuPilot::StartWatching(Watch what, int item, double now) {
  watch_ = what;
  watchItem_ = item;
  lastProgress_ = now;
  coinsBeforeWatch_ = GameData::GetCoins();
  coinVideosInARow_ = 0;
  if (what == Watch::HeroOffer || what == Watch::Hero) heroVideosTriedThisVisit_ = true;
  if (what == Watch::Coins) coinVideosTriedThisVisit_ = true;
}

void MenuPilot::OnVideoWatched(double now) {
  ++menuVideos_;
  lastProgress_ = now;
  if (watch_ == Watch::Coins) {
    ++coinVideosInARow_;
    ++coinVideosToday_;
  }
}

bool MenuPilot::WatchedItemUnlocked() const {
  switch (watch_) {
    case Watch::Hero: return GameData::IsPlayerUnlock(watchItem_);
    case Watch::Level: return GameData::IsLevelUnlock(watchItem_);
    case Watch::Map: return GameData::IsModeUnlock(watchItem_);
    default: return false;
  }
}

void MenuPilot::StopWatching(bool gaveUp) {
  if (watch_ == Watch::Hero && !gaveUp) {
    ++heroesByVideo_;
    ++heroesByVideoToday_;
  }
  if ((watch_ == Watch::Level || watch_ == Watch::Map) && gaveUp) levelVideosFailed_ = true;
  if (watch_ == Watch::Coins) menuCoins_ += GameData::GetCoins() - coinsBeforeWatch_;
  watch_ = Watch::None;
}

bool MenuPilot::Watching(zx::World& world, double now) {
  const bool patient = now - lastProgress_ < kVideoPatience;
  if (watch_ == Watch::HeroOffer) {
    // The offer scales in; its WATCH button starts the hero's videos.
    if (PressLanded(world, "VideoOkButton", now, kGatedPause)) {
      watch_ = Watch::Hero;
      lastProgress_ = now;
      return true;
    }
    if (!patient) StopWatching(true);
    return patient;
  }
  if (watch_ == Watch::Coins) {
    // After each coin video the message popup offers more free coins.
    if (coinVideosInARow_ > 0 && Tap::Visible(world, "YesButton")) {
      if (now - lastProgress_ < kReadCoinMessage) return true;
      const bool more = coinVideosInARow_ < videos_.coinVideosInARow && coinVideosToday_ < videos_.coinVideosPerDay;
      if (more) {
        if (Press(world, "YesButton", now, 0.5)) lastProgress_ = now;
        return true;
      }
      StopWatching(false);
      return false;  // the popups say no
    }
    if (!patient) StopWatching(true);
    return patient;
  }
  // A sequence for a hero, a level or a map asks for its next video by itself.
  if (WatchedItemUnlocked()) {
    StopWatching(false);
    return false;  // the popups answer the unlock message
  }
  if (!patient) StopWatching(true);
  return patient;
}

// ---- The current menu -------------------------------------------------------------------

void MenuPilot::Pages(zx::World& world, double now) {
  if (MenuOld::instance.get()) return LegacyPages(world, now);
  Menu* menu = Menu::instance.get();
  if (!menu) return;
  if (menu->isInStorePage) {
    Press(world, "StoreBackButton", now, kGatedPause);
    return;
  }
  const std::string& page = menu->currentPage;
  const int map = MapOf(level_);
  if (page == "Menu") {
    Press(world, "StartButton", now, kGatedPause);
  } else if (page == "Settings") {
    Press(world, "SettingsBackButton", now, kGatedPause);
  } else if (page == "MapSelectionPage") {
    Press(world, "Map" + std::to_string(map) + "Button", now, kGatedPause);
  } else if (page == "LevelSelectionPage") {
    // Back from a level the list opens on the map just played; the next level may be on the other.
    if (menu->currentModeClick != map) {
      Press(world, "LevelBackButton", now, kGatedPause);
    } else {
      const int button = map == 2 ? level_ - 15 : level_;
      Press(world, "Level" + std::to_string(button) + "Button", now, kGatedPause);
    }
  } else if (page == "PlayerSelectionPage") {
    HeroPage(world, now);
  }
}

void MenuPilot::HeroPage(zx::World& world, double now) {
  Menu* menu = Menu::instance.get();
  int best = 1;
  for (int hero = 1; hero <= kHeroes; ++hero)
    if (GameData::IsPlayerUnlock(hero)) best = hero;
  const int shown = menu->currentPlayer;
  // The next hero on sale, when the coins cover its price as the page shows it.
  const int next = best + 1;
  if (next <= kHeroes && shown == next) {
    const int price = NumberShown(menu->playerPricesText ? menu->playerPricesText->text : "");
    const int coins = NumberShown(menu->coinsText ? menu->coinsText->text : "");
    if (price >= 0 && coins >= price && !GameData::IsPlayerUnlock(next)) {
      if (Press(world, "BuyPlayerButton", now, kGatedPause) && GameData::IsPlayerUnlock(next)) ++heroesBought_;
      return;
    }
    // Short of coins: the hero's videos, when the bot watches them.
    if (price >= 0 && WantsHeroVideos() && !GameData::IsPlayerUnlock(next) &&
        PressLanded(world, "VideoPlayerButton", now, kGatedPause)) {
      StartWatching(Watch::HeroOffer, next, now);
      return;
    }
  }
  // Have a look at the next hero's price now and then, otherwise go to the best one owned.
  const int coins = GameData::GetCoins();
  const bool mightAfford = next <= kHeroes && coins > 0 && shown < next &&
                           menu->playerPrices.size() > static_cast<std::size_t>(next) &&
                           coins >= menu->playerPrices[static_cast<std::size_t>(next)];
  const bool mightWatch = next <= kHeroes && shown < next && WantsHeroVideos();
  const int want = mightAfford || mightWatch ? next : best;
  if (shown < want) {
    Press(world, "NextPlayerButton", now, kBrowsePause);
  } else if (shown > want) {
    Press(world, "PreviousPlayerButton", now, kBrowsePause);
  } else {
    Press(world, "PlayButton", now, kGatedPause);
  }
}

// ---- The legacy menu ----------------------------------------------------------------------

// Only the page that is up takes presses, so the bot waits until it is on the screen.
void MenuPilot::LegacyPages(zx::World& world, double now) {
  MenuOld* menu = MenuOld::instance.get();
  if (menu->IsLoadingGame()) return;
  const std::string& page = menu->currentPage;
  const int map = MapOf(level_);
  if (page == MenuOld::kMenuPage) {
    // The four parts scale in one after another; Tap sees a part only once it is readable.
    // The free coins part comes in last: a bot that wants them waits for it, for a while.
    if (WantsCoinVideo()) {
      if (Tap::Visible(world, "FreeCoinsButton")) {
        if (PressLanded(world, "FreeCoinsButton", now, kGatedPause)) StartWatching(Watch::Coins, 0, now);
        return;
      }
      if (freeCoinsAwaitedSince_ < 0) freeCoinsAwaitedSince_ = now;
      if (now - freeCoinsAwaitedSince_ < kVideoPatience) return;
      coinVideosTriedThisVisit_ = true;
    }
    Press(world, "PlayButton", now, kGatedPause);
  } else if (page == MenuOld::kSettingsPage) {
    if (Resting(menu->settingsPage)) Press(world, "SettingsCloseButton", now, kGatedPause);
  } else if (page == MenuOld::kStorePage) {
    if (!Resting(menu->storePage)) return;
    if (WantsCoinVideo()) {
      if (PressLanded(world, "StoreVideoButton", now, kGatedPause)) StartWatching(Watch::Coins, 0, now);
      return;
    }
    Press(world, "StoreCloseButton", now, kGatedPause);
  } else if (page == MenuOld::kModeSelectionPage) {
    if (!Resting(menu->modeSelectionPage)) return;
    // Back from a level the menu opens here: the store's video is the way to free coins.
    if (WantsCoinVideo() && !storeOpenedThisVisit_) {
      storeOpenedThisVisit_ = PressLanded(world, "PlusStoreButton", now, kGatedPause);
      return;
    }
    const bool locked = !GameData::IsModeUnlock(map);
    if (PressLanded(world, "Map" + std::to_string(map) + "Button", now, kGatedPause) && locked)
      StartWatching(Watch::Map, map, now);
  } else if (page == MenuOld::kLevelSelectionPage) {
    if (!Resting(menu->levelSelectionpage)) return;
    // The grid shown is that of the map chosen last; the level may be on the other.
    if (GameData::GetMode() != map) {
      Press(world, "LevelCloseButton", now, kGatedPause);
      return;
    }
    const bool locked = !GameData::IsLevelUnlock(level_);
    if (PressLanded(world, "Level" + std::to_string(level_) + "Button", now, kGatedPause) && locked)
      StartWatching(Watch::Level, level_, now);
  } else if (page == MenuOld::kPlayerSelectionPage) {
    if (Resting(menu->playerSelection)) LegacyHeroPage(world, now);
  }
}

void MenuPilot::LegacyHeroPage(zx::World& world, double now) {
  MenuOld* menu = MenuOld::instance.get();
  int best = 1;
  for (int hero = 1; hero <= kLegacyHeroes; ++hero)
    if (GameData::IsPlayerUnlock(hero)) best = hero;
  const int shown = menu->playerIndex;
  const int next = best + 1;
  const int coins = NumberShown(menu->coinsText ? menu->coinsText->text : "");
  if (next <= kLegacyHeroes && shown == next && !GameData::IsPlayerUnlock(next)) {
    const int price = NumberShown(menu->price_player ? menu->price_player->text : "");
    if (price >= 0 && coins >= price) {
      if (Press(world, "BuyHeroButton", now, kGatedPause) && GameData::IsPlayerUnlock(next)) ++heroesBought_;
      return;
    }
    if (price >= 0 && WantsHeroVideos() && PressLanded(world, "FreeHeroButton", now, kGatedPause)) {
      StartWatching(Watch::Hero, next, now);
      return;
    }
  }
  const bool mightAfford = next <= kLegacyHeroes && static_cast<std::size_t>(next) < menu->price.size() &&
                           coins >= menu->price[static_cast<std::size_t>(next)];
  const bool mightWatch = next <= kLegacyHeroes && WantsHeroVideos();
  const int want = mightAfford || mightWatch ? next : best;
  // The next button goes round from hero 6 to hero 1.
  if (shown != want) Press(world, "NextHeroButton", now, kBrowsePause);
  else Press(world, "HeroPlayButton", now, kGatedPause);
}

}  // namespace autoplay
