#pragma once
#include <string>
#include <vector>

// Every identifier and address the ads and services framework needs, in one
// place. The values belong to the product's accounts and are fixed for the
// life of the process: they are set once, before first use, and only read
// afterwards. Built as a module of its own (zx_jads) so another product can
// swap it without touching the game code.
//
// The ads-server addresses can be pointed elsewhere for tests and
// development through the environment (see JAdsEnvironment):
//   ZENTHAROX_ADS_ENDPOINT   -> xmlUrlAndroid
//   ZENTHAROX_IMAGE_PATH_URL -> imagePathUrl
// The AppLovin SDK key is never kept in the repository: it comes from
// ZENTHAROX_APPLOVIN_KEY and is empty when that is unset.
class JAds {
public:
  JAds() = delete;

  static const std::string termsOfUseUrl;
  static const std::string privacyPolicyUrl;
  // Promo picture folder, always ending in '/': file names are appended to it.
  static const std::string imagePathUrl;
  static const std::string moreGameUrlAndroid;
  static const std::string moreGameUrlIOS;
  static const std::string videoNetAndroidId;
  static const std::string videoNetIOSId;
  // The ads-data endpoint; the ads-data request posts "appid" to it.
  static const std::string xmlUrlAndroid;
  static const std::string googleAndroidAppId;
  static const std::string googleAndroidInterestitialId;
  static const std::string googleAndroidvideoId;
  static const std::string googleAndroidRewardedVideoId;
  static const std::string googleAndroidBannerId;
  static const std::string youTubeSubUrl;
  static const std::string facebookPage;
  static const std::string appId;
  static const std::string applovinID;
  static const std::string googleLeaderBoardAndroidID;
  // Five entries, in milestone order (milestones 1 to 5).
  static const std::vector<std::string> googleAchievementIDs;
  static const std::string iOSLeaderBoardAndroidID;
  static const std::vector<std::string> iOSAchievementIDs;
  static const std::string googleIOSAppId;
  static const std::string googleIOSBannerId;
  static const std::string googleIOSInterestitialId;
  static const std::string googleIOSRewardedVideoId;
  static const std::string googleIOSInterestitialVideoId;
};
