#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "promo/AdsPages.h"
#include "promo/Adstiming.h"
#include "promo/MoreGameDetail.h"
#include "promo/VersionToDisable.h"
#include "promo/VisitorDetail.h"

// The ads data: what the maker's server says this game shows, where and how
// often, and which other games it promotes. `Initialize` parses the ads-data
// text (sections separated by '#', each "label:value", read by position; see
// docs/ads.md) into the records below, which the placement policy, the
// presenter, the notifications, the rate prompt and the promo panels read.
//
// The text comes from the network and is treated as hostile: the parse never
// fails and never throws, whatever the text; what it cannot read takes the
// defaults, and list sizes are capped so a huge text cannot take unbounded
// memory.
class AdsDataHelper : public zx::Component {
public:
  static zx::Ref<AdsDataHelper> instance;

  // Entries of the more-games section kept (the rest are ignored).
  static constexpr std::size_t kMaxMoreGames = 64;
  // Version texts kept in `versionToDisable` over the whole run.
  static constexpr std::size_t kMaxVersions = 256;

  int sno = 0;
  std::string comId;
  std::string appId;
  std::string url;
  bool showRate = true;
  bool showBanner = false;
  bool showCBanner = false;
  bool showRewardedVideo = false;
  bool showNotification = false;
  bool showShare = false;
  MoreGameDetail exitGame;
  MoreGameDetail featureGame;
  MoreGameDetail bigAdGame;
  Adstiming adsTiming;
  AdsPages adsPages;
  // The first entry is a header: its `showAds` gates the more-games panel.
  std::vector<MoreGameDetail> moreGameList;
  std::string strFull;
  std::string strExitgame, strFeaturegame, strBigAdGame, strMoreGames, strRateGame, strAdstiming, strAdspages,
      strBanner, strCBanner, strRewardedVideo, strNotification, strShare, strVisitordetail, strVersionBaseDisable;
  VersionToDisable versionToDisable;
  VisitorDetail visitorDetail;

  // This build's version text, compared with the disabled versions; empty
  // means the application's own version.
  std::string buildVersion;
  // True once this build's version was found on the server's list.
  bool versionDisabled = false;

  void Awake() override;

  // Parses the whole text and fills every field. Never throws.
  void Initialize(std::string strFull);

  // The steps of the parse, each usable alone.
  void AssignStr();
  static void OutMoreGameDetail(MoreGameDetail& moreGameDetail, const std::string& strData);
  void SetMoreGames(const std::string& moreGameStr);
  static void SetBoolFromSt(const std::string& str, bool& boolVal);
  void SetAdsPages();
  void SetAdsTiminig();
  void SetVisitorDetail();
  void SetVersionDisableDetail();

  // The fallback ads-data text shipped with the game, used when the request fails.
  static const std::string& defaultServerData();
};
