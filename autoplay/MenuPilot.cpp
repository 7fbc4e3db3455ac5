#include "autoplay/MenuPilot.h"

#include "autoplay/Tap.h"
#include "menus/Menu.h"
#include "profile/GameData.h"

namespace autoplay {
namespace {
// Longer than the menu's click gate, so that no press is refused.
constexpr double kGatedPause = 1.1;
constexpr double kBrowsePause = 0.25;  // between two presses of the hero arrows
constexpr int kHeroes = 9;
constexpr int kDays = 4;

// The number a label shows ("1250", ": 1250"); -1 when it shows none.
int NumberShown(const std::string& text) {
  int value = -1;
  for (char c : text) {
    if (c < '0' || c > '9') continue;
    value = (value < 0 ? 0 : value) * 10 + (c - '0');
    if (value > 100000000) return -1;
  }
  return value;
}
}  // namespace

int MenuPilot::TakeHeroesBought() {
  const int n = heroesBought_ - heroesBoughtReported_;
  heroesBoughtReported_ = heroesBought_;
  return n;
}

bool MenuPilot::Press(zx::World& world, const std::string& name, double now, double pause) {
  if (!Tap::Visible(world, name)) return false;
  // A slip: the finger lands beside the button, and the player looks again.
  std::uniform_real_distribution<double> chance(0, 1);
  std::uniform_real_distribution<double> think(0.5, 1.5);
  nextPress_ = now + pause + skill_.menuThinkSeconds * think(random_);
  if (chance(random_) < skill_.slipChance * 0.5) return true;
  Tap::Press(world, name);
  return true;
}

void MenuPilot::Update(zx::World& world, double now) {
  if (!Ready(now)) return;
  if (SignInPage(world, now) || DailyReward(world, now) || Popups(world, now)) return;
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

void MenuPilot::Pages(zx::World& world, double now) {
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
  }
  // Have a look at the next hero's price now and then, otherwise go to the best one owned.
  const int coins = GameData::GetCoins();
  const bool mightAfford = next <= kHeroes && coins > 0 && shown < next &&
                           menu->playerPrices.size() > static_cast<std::size_t>(next) &&
                           coins >= menu->playerPrices[static_cast<std::size_t>(next)];
  const int want = mightAfford ? next : best;
  if (shown < want) {
    Press(world, "NextPlayerButton", now, kBrowsePause);
  } else if (shown > want) {
    Press(world, "PreviousPlayerButton", now, kBrowsePause);
  } else {
    Press(world, "PlayButton", now, kGatedPause);
  }
}

}  // namespace autoplay
