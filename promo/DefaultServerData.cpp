// The ads data the game ships with, used when the maker's server cannot be
// reached. It keeps the game's own pacing (interstitials after a level at
// most every two minutes, none while loading), promotes the maker's other
// brawlers and leaves every feature that needs no server on.
#include "promo/AdsDataHelper.h"

namespace {
constexpr const char* kStore = "market://details?id=";

std::string GameEntry(const std::string& game, const std::string& extra, const char* show) {
  return "comid:com.zentharoxgames|appid:" + game + "|url:" + kStore + "com.zentharoxgames." + game +
         "|extra:" + extra + "|show:" + show;
}

std::string BuildDefault() {
  const std::string pages =
      "menu:0|settings:0|levelSel:0|upgrade:0|store:0|loading:OFF|modeSel:0|levelCom:ad|levelFail:ad|gameWin:ad"
      "|paused:0|other:0";
  const std::string moreGames = GameEntry("moregames", "", "Yes") + "!" + GameEntry("neonrumble", "icon", "Yes") +
                                "!" + GameEntry("ironfistalley", "icon", "Yes") + "!" +
                                GameEntry("dragondojo", "icon", "Yes") + "!" + GameEntry("metroninja", "icon", "Yes") +
                                "!" + GameEntry("skykartrush", "icon", "Yes");
  const std::string sections[] = {
      "sno:1",
      "comid:com.zentharoxgames",
      "appid:zentharox",
      std::string("url:") + kStore + "com.zentharoxgames.zentharox",
      "adspages:" + pages,
      "adstiming:interstitial:120|video:30",
      "exitgame:" + GameEntry("neonrumble", "icon", "Yes"),
      "featuregame:" + GameEntry("ironfistalley", "icon", "Yes"),
      "bigadgame:" + GameEntry("dragondojo", "icon", "Yes"),
      "moregames:" + moreGames,
      "rate:Yes",
      "banner:Yes",
      "cbanner:Yes",
      "rewardedvideo:Yes",
      "notification:Yes",
      "share:Yes",
      "visitor:",
      "reserved:",
      "versiondisable:",
  };
  std::string text;
  for (const std::string& section : sections) text += (text.empty() ? "" : "#") + section;
  return text;
}
}  // namespace

const std::string& AdsDataHelper::defaultServerData() {
  static const std::string text = BuildDefault();
  return text;
}
