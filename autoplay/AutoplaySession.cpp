#include "autoplay/AutoplaySession.h"

#include <cstdio>
#include <ostream>

#include "autoplay/Tap.h"
#include "combat/EnemyWaveSystem.h"
#include "combat/HealthSystem.h"
#include "combat/PlayerCombat.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/net/HttpClient.h"
#include "platform/sdk/SandboxAds.h"
#include "profile/GameData.h"

namespace autoplay {
namespace {
constexpr double kDaySeconds = 24 * 3600;
// A hero this far below the street fell out of it without dying: only a restart helps.
constexpr float kLostBelow = -5;
constexpr double kNetWaitSeconds = 10;
// Menu think times it takes to find an ad's close button.
constexpr double kFindCloseButton = 2.5;
}  // namespace

AutoplaySession::AutoplaySession(zx::Engine& engine, AutoplayPlan plan, std::ostream& out)
    : engine_(engine),
      plan_(std::move(plan)),
      out_(out),
      random_(plan_.seed * 0x9E3779B97F4A7C15ull + 1),
      menu_(plan_.skill, plan_.videos, random_),
      fight_(plan_.skill, random_),
      pages_(plan_.skill, random_),
      cursor_(plan_.firstLevel) {}

bool AutoplaySession::Run() {
  engine_.Launch();
  // A store that was played before: the planned levels already cleared are not played again.
  while (cursor_ <= plan_.lastLevel && GameData::GetBestScore(cursor_) > 0) ++cursor_;
  while (cursor_ <= plan_.lastLevel && !gaveUp_ && !engine_.QuitRequested()) {
    // Frames run far faster than the network: each transfer is let finish
    // before the next frame, so that it lands in the same frame every run.
    if (zx::HttpClient* http = zx::HttpClient::Current(); http && http->InFlight() > 0)
      http->WaitForTransfers(kNetWaitSeconds);
    BeforeFrame();
    engine_.Frame(kFrame);
    ++frames_;
  }
  fight_.ReleaseAll();
  if (inLevel_) Print(current_, current_.level != cursor_);
  if (cursor_ <= plan_.lastLevel)
    out_ << "autoplay: stopped in the scene " << engine_.LoadedSceneName() << " before level " << cursor_
         << (gaveUp_ ? ": no clear after " + std::to_string(static_cast<int>(plan_.giveUpFightSeconds)) + " s of fighting"
                     : ": the game quit")
         << '\n';
  return cursor_ > plan_.lastLevel;
}

// A full-screen ad covers everything: a rewarded video is watched to its end,
// any other ad is closed once the player has found its close button.
bool AutoplaySession::AdOnScreen(double now) {
  zx::SandboxAds* ads = zx::SandboxAds::Current();
  if (!ads || !ads->showing()) {
    if (rewardedUp_ && InMenu()) menu_.OnVideoWatched(now);
    rewardedUp_ = false;
    adSeenAt_ = -1;
    return false;
  }
  rewardedUp_ = ads->showing()->rewarded;
  fight_.ReleaseAll();
  if (adSeenAt_ < 0) adSeenAt_ = now;
  if (!ads->showing()->rewarded && now - adSeenAt_ > kFindCloseButton * plan_.skill.menuThinkSeconds) ads->CloseByPlayer();
  return true;
}

// The level scenes of the two menus ("Game" is the legacy menu's) and the menus themselves.
bool AutoplaySession::InLevelScene() const {
  const std::string& scene = engine_.LoadedSceneName();
  return scene == "InGame" || scene == "Game";
}

bool AutoplaySession::InMenu() const {
  const std::string& scene = engine_.LoadedSceneName();
  return scene == "Menu" || scene == "MenuOld";
}

int AutoplaySession::LevelToPlay() const {
  if (GameData::IsLevelUnlock(cursor_)) return cursor_;
  for (int level = cursor_ - 1; level >= 1; --level)
    if (GameData::IsLevelUnlock(level)) return level;
  return 1;
}

void AutoplaySession::BeforeFrame() {
  const double now = frames_ * kFrame;
  if (AdOnScreen(now)) return;
  if (InLevelScene()) {
    InLevel(now);
    return;
  }
  if (inLevel_ && InMenu()) BackInMenu();
  if (InMenu() || engine_.LoadedSceneName() == "SignInPage") {
    menu_.Aim(cursor_, LevelToPlay());
    menu_.Update(engine_.world(), now);
  }
}

void AutoplaySession::InLevel(double now) {
  const GameManager* manager = GameManager::instance.get();
  if (!manager) return;
  if (!inLevel_) {
    inLevel_ = true;
    current_ = LevelRecord{};
    current_.level = GameData::GetLevel();
    current_.hero = GameData::GetCurrentPlayerNo();
    current_.heroesBought = menu_.TakeHeroesBought();
    current_.heroesByVideo = menu_.TakeHeroesByVideo();
    current_.menuVideos = menu_.TakeMenuVideos();
    current_.menuCoins = menu_.TakeMenuCoins();
    coinsAtStart_ = GameData::GetCoins();
  }
  const zx::ObjectId attempt = manager->gameObject().id();
  if (!(attempt == attempt_)) {
    // The first scene of the level, or a retry.
    attempt_ = attempt;
    ++current_.attempts;
    heroDown_ = false;
    completeSeen_ = false;
    fight_.Reset();
    pages_.Reset();
  }
  zx::GameObject* hero = hero_.Find(engine_.world());
  const HealthSystem* health = hero ? hero->GetComponent<HealthSystem>() : nullptr;
  const EnemyWaveSystem* waves = EnemyWaveSystem::instance.get();
  if (waves && waves->levelComplete && !completeSeen_) {
    completeSeen_ = true;
    current_.cleared = true;
    current_.healthLeft = health ? health->HealthFraction() : 0;
  }
  const bool down = health && health->isDead();
  if (down && !heroDown_) ++current_.deaths;
  heroDown_ = down;
  if (hero && !down && hero->transform().position().y < kLostBelow && !completeSeen_) {
    pages_.WantRestart();
    Tap::Press(engine_.world(), "PauseButton");
  }
  const bool pageUp = pages_.Update(engine_.world(), now);
  if (pageUp || completeSeen_ || down) {
    fight_.ReleaseAll();
  } else {
    current_.fightSeconds += zx::Time::deltaTime();
    fight_.Update(engine_.world(), now);
  }
  if (current_.fightSeconds > plan_.giveUpFightSeconds) gaveUp_ = true;
}

void AutoplaySession::BackInMenu() {
  inLevel_ = false;
  attempt_ = {};
  current_.coinsEarned = GameData::GetCoins() - coinsAtStart_;
  current_.revives = pages_.TakeRevives();
  current_.videosWatched = current_.menuVideos + pages_.TakeVideos();
  const bool planned = current_.level == cursor_;
  Print(current_, !planned);
  if (planned) records_.push_back(current_);
  if (planned && current_.cleared) ++cursor_;
  if (!current_.cleared && current_.attempts > 0 && current_.fightSeconds > plan_.giveUpFightSeconds) gaveUp_ = true;
  menu_.NewVisit();
  // Back the next day now and then: the daily reward is due again.
  if (++levelsToday_ >= plan_.levelsPerDay) {
    levelsToday_ = 0;
    engine_.clock().Advance(kDaySeconds);
    menu_.NewDay();
  }
}

void AutoplaySession::Print(const LevelRecord& r, bool onTheWay) {
  char line[256];
  std::snprintf(line, sizeof line,
                "level %2d  hero %d  time %6.1f s  attempts %d  deaths %d  revives %d  health %3.0f%%  coins %+6d  "
                "videos %d%s%s",
                r.level, r.hero, r.fightSeconds, r.attempts, r.deaths, r.revives, r.healthLeft * 100, r.coinsEarned,
                r.videosWatched, r.heroesBought ? "  (bought a hero)" : "", onTheWay ? "  (on the way)" : "");
  out_ << line;
  // What the menu's videos brought before the level; nothing is added without them.
  if (r.menuVideos > 0) {
    std::snprintf(line, sizeof line, "  (menu: %d videos, coins %+d%s)", r.menuVideos, r.menuCoins,
                  r.heroesByVideo ? ", a hero by videos" : "");
    out_ << line;
  }
  out_ << '\n' << std::flush;
}

}  // namespace autoplay
