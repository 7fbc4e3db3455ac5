/*
 * Builds the ads-data text for placement tests from a few fields, so a test states just the values
 * it cares about. Pages() fills the page codes and the interstitial interval and leaves the rest
 * at the defaults. Text() then writes the whole text in a fixed order, as name:value items
 * separated by '#'.
 */
#pragma once
#include <map>
#include <string>

// An ads-data text as the maker's server sends it, with the page codes,
// intervals and switches a placement test needs; everything else empty.
struct AdsText {
  std::map<std::string, std::string> pages;  // page name -> ad code
  int interstitial = 120;
  int video = 30;
  bool banner = true;
  bool rewardedVideo = true;
  std::string disabledVersions;

  static AdsText Pages(std::map<std::string, std::string> codes, int interstitialSeconds = 120) {
    AdsText data;
    data.pages = std::move(codes);
    data.interstitial = interstitialSeconds;
    return data;
  }

  std::string Text() const {
    static const char* const kPages[] = {"menu",    "settings", "levelSel",  "upgrade", "store",  "loading",
                                         "modeSel", "levelCom", "levelFail", "gameWin", "paused", "other"};
    std::string pageItems;
    for (const char* page : kPages) {
      const auto code = pages.find(page);
      // A page without a code gets "0": with just menu set to "ad" the text starts
      // "menu:ad|settings:0|levelSel:0". A name in the map that is not in kPages never reaches the
      // text.
      pageItems += (pageItems.empty() ? "" : "|") + std::string(page) + ":" + (code == pages.end() ? "0" : code->second);
    }
    auto flag = [](bool on) { return on ? "Yes" : "No"; };
    return "sno:1#comid:com.zentharoxgames#appid:zentharox#url:#adspages:" + pageItems +
           "#adstiming:interstitial:" + std::to_string(interstitial) + "|video:" + std::to_string(video) +
           "#exitgame:#featuregame:#bigadgame:#moregames:#rate:Yes#banner:" + flag(banner) + "#cbanner:No" +
           "#rewardedvideo:" + flag(rewardedVideo) + "#notification:No#share:No#visitor:#reserved:#versiondisable:" +
           disabledVersions;
  }
};
