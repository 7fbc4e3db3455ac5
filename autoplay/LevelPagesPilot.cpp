/*
 * Answers the page that covers the fight. Update first settles a video asked for earlier, then
 * waits out the pause set by Press and picks the button or handler for the page. A handler that
 * gets a video started stores the time and page, and later calls compare these with the current
 * page to tell a paid video from a failed one.
 */
#include "autoplay/LevelPagesPilot.h"

#include "autoplay/Tap.h"
#include "level/GameManager.h"
#include "profile/GameData.h"

namespace autoplay {

void LevelPagesPilot::Reset() {
  nextPress_ = 0;
  videoAskedAt_ = -1;
  videoPage_.clear();
  videoFailed_ = false;
  freeCoinsTaken_ = false;
  restart_ = false;
}

bool LevelPagesPilot::Press(zx::World& world, const std::string& name, double now, double pause) {
  if (!Tap::Visible(world, name)) return false;
  std::uniform_real_distribution<double> think(0.5, 1.5);
  // With menuThinkSeconds at 2 and the default pause of 0.6, the next press waits 1.6 to 3.6
  // seconds, even if this tap fails.
  nextPress_ = now + pause + skill_.menuThinkSeconds * think(random_);
  return Tap::Press(world, name);
}

bool LevelPagesPilot::Update(zx::World& world, double now) {
  GameManager* manager = GameManager::instance.get();
  if (!manager) return false;
  const std::string page = manager->currentPage();
  // A video asked for has paid when its page went away (or the coins came).
  if (videoAskedAt_ >= 0) {
    const bool paid = page != videoPage_ || (videoPage_ == GameManager::kLevelCompletePage &&
                                             GameData::GetCoins() > coinsBeforeVideo_);
    if (paid) {
      ++videos_;
      // Leaving the revive page for another page counts as a video but not as a revive.
      if (videoPage_ == GameManager::kSaveMePage && page.empty()) ++revives_;
      videoAskedAt_ = -1;
    } else if (!WaitingForVideo(now)) {
      videoAskedAt_ = -1;
      // Makes the handlers pass over the video button until the plain choice is taken.
      videoFailed_ = true;
    }
  }
  if (page.empty()) return false;
  if (now < nextPress_ || WaitingForVideo(now)) return true;
  if (page == GameManager::kHelpPage) Press(world, "HelpCloseButton", now);
  else if (page == GameManager::kPausePage) Press(world, restart_ ? "PauseRetryButton" : "ResumeButton", now);
  else if (page == GameManager::kSaveMePage) SaveMe(world, now);
  else if (page == GameManager::kLevelFailedPage) Press(world, "RetryButton", now);
  else if (page == GameManager::kLevelCompletePage) LevelComplete(world, now);
  else if (page == GameManager::kBonusPage) Bonus(world, now);
  else if (page == GameManager::kRatePage) Press(world, "RateNoButton", now);
  return true;
}

void LevelPagesPilot::SaveMe(zx::World& world, double now) {
  if (skill_.revivesByVideo && !videoFailed_ && Press(world, "ReviveButton", now)) {
    videoAskedAt_ = now;
    videoPage_ = GameManager::kSaveMePage;
    return;
  }
  if (Press(world, "DeclineButton", now)) videoFailed_ = false;
}

void LevelPagesPilot::LevelComplete(zx::World& world, double now) {
  // The Next button comes last; by then the free-coins one shows too.
  if (!Tap::Visible(world, "NextButton")) return;
  if (skill_.freeCoinsByVideo && !freeCoinsTaken_ && !videoFailed_) {
    // Set before the press, so the offer is tried once per Reset even when its button is missing;
    // Next waits for a later call.
    freeCoinsTaken_ = true;
    coinsBeforeVideo_ = GameData::GetCoins();
    if (Press(world, "FreeCoinsButton", now)) {
      videoAskedAt_ = now;
      videoPage_ = GameManager::kLevelCompletePage;
    }
    return;
  }
  videoFailed_ = false;
  Press(world, "NextButton", now);
}

void LevelPagesPilot::Bonus(zx::World& world, double now) {
  // If this press fails, the plain claim is tried in the same call.
  if (skill_.doublesBonusByVideo && !videoFailed_ && Press(world, "DoubleClaimButton", now)) {
    videoAskedAt_ = now;
    videoPage_ = GameManager::kBonusPage;
    return;
  }
  if (Press(world, "ClaimButton", now)) videoFailed_ = false;
}

}  // namespace autoplay
