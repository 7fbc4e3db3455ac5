/*
 * Defines the constants declared in JAds, building most of them from a few shared prefixes so that
 * an account change is made in one place. The image folder, the ads endpoint and one SDK key pass
 * through JAdsEnvironment, which lets an environment variable replace the built-in text. All of
 * this happens during static initialisation, so the environment is read once and later changes to
 * it have no effect. Static initialisers in other source files must not read these strings,
 * because C++ does not fix the order between files.
 */
#include "services/JAds.h"

#include "platform/core/ClassDB.h"
#include "services/JAdsEnvironment.h"

namespace {
// The maker's accounts.
constexpr const char* kWebSite = "https://www.zentharoxgames.com";
// Ends in a slash, so file and folder names are appended directly. The web site constant above has
// none, so its suffixes begin with one.
constexpr const char* kAdsServer = "https://ads.zentharoxgames.com/mobilegames/datagames/";
// Shared by the app ids, which join it with "~", and the ad units, which join it with "/". The two
// forms are not interchangeable.
constexpr const char* kAdNetworkApp = "ca-app-pub-4829165037261849";
constexpr const char* kGameServicesPrefix = "CgkIu9DzkaEdEAIQ";

// Adds the slash itself, so callers pass only the unit's digits.
std::string AdUnit(const char* unit) { return std::string(kAdNetworkApp) + "/" + unit; }
std::string GameServicesId(const char* suffix) { return std::string(kGameServicesPrefix) + suffix; }
}  // namespace

const std::string JAds::termsOfUseUrl = std::string(kWebSite) + "/termsofuse.html";
const std::string JAds::privacyPolicyUrl = std::string(kWebSite) + "/privacy.html";
// Folder guarantees the closing slash even for an override: a value ending in "img" becomes
// "img/".
const std::string JAds::imagePathUrl =
    JAdsEnvironment::Folder("ZENTHAROX_IMAGE_PATH_URL", std::string(kAdsServer) + "imgads/");
// JAdsHandler::OpenAppStore opens this page, also as the substitute when its more-games panel
// cannot be shown.
const std::string JAds::moreGameUrlAndroid = "https://play.google.com/store/apps/dev?id=5703481926317045820";
const std::string JAds::moreGameUrlIOS = "https://apps.apple.com/us/developer/zentharox-games/id1538204761";
const std::string JAds::videoNetAndroidId = "4172839";
const std::string JAds::videoNetIOSId = "4172839";
// Read with Text rather than Folder because this address names a script, and an added slash would
// alter it.
const std::string JAds::xmlUrlAndroid =
    JAdsEnvironment::Text("ZENTHAROX_ADS_ENDPOINT", std::string(kAdsServer) + "selectgamecontrollerv2.php");
const std::string JAds::googleAndroidAppId = std::string(kAdNetworkApp) + "~5830194726";
const std::string JAds::googleAndroidInterestitialId = AdUnit("1938475620");
const std::string JAds::googleAndroidvideoId = AdUnit("7264019385");
const std::string JAds::googleAndroidRewardedVideoId = AdUnit("3091846257");
const std::string JAds::googleAndroidBannerId = AdUnit("6502738194");
const std::string JAds::youTubeSubUrl = "https://www.youtube.com/channel/UCz7Qh3nR5tK9wXb2LmVfE1a";
const std::string JAds::facebookPage = "https://www.facebook.com/zentharoxgames";
// Sent as the "appid" form value when JAdController requests the ads data.
const std::string JAds::appId = "zentharox";
// No built-in value is passed, so the default empty string remains when the variable is unset or
// blank.
const std::string JAds::applovinID = JAdsEnvironment::Text("ZENTHAROX_APPLOVIN_KEY");
const std::string JAds::googleLeaderBoardAndroidID = GameServicesId("AQ");
// The position carries the meaning: index 0 is milestone 1 and index 4 is milestone 5, so entries
// must not be reordered.
const std::vector<std::string> JAds::googleAchievementIDs = {GameServicesId("Ag"), GameServicesId("Aw"),
                                                             GameServicesId("BA"), GameServicesId("BQ"),
                                                             GameServicesId("Bg")};
const std::string JAds::iOSLeaderBoardAndroidID = "highscores";
// Five entries again, matching the count of the list above.
const std::vector<std::string> JAds::iOSAchievementIDs = {"firstblood", "brawler", "streetfighter", "champion",
                                                          "legend"};
const std::string JAds::googleIOSAppId = std::string(kAdNetworkApp) + "~4617392058";
const std::string JAds::googleIOSBannerId = AdUnit("8156203947");
const std::string JAds::googleIOSInterestitialId = AdUnit("2749160385");
const std::string JAds::googleIOSRewardedVideoId = AdUnit("5381927460");
const std::string JAds::googleIOSInterestitialVideoId = AdUnit("9024718356");

// Exposes the constants to lookups by name; a constant added above is not found that way until it
// is listed here.
ZX_REGISTER(JAds) {
  ZX_STATIC_FIELD(JAds, termsOfUseUrl);
  ZX_STATIC_FIELD(JAds, privacyPolicyUrl);
  ZX_STATIC_FIELD(JAds, imagePathUrl);
  ZX_STATIC_FIELD(JAds, moreGameUrlAndroid);
  ZX_STATIC_FIELD(JAds, moreGameUrlIOS);
  ZX_STATIC_FIELD(JAds, videoNetAndroidId);
  ZX_STATIC_FIELD(JAds, videoNetIOSId);
  ZX_STATIC_FIELD(JAds, xmlUrlAndroid);
  ZX_STATIC_FIELD(JAds, googleAndroidAppId);
  ZX_STATIC_FIELD(JAds, googleAndroidInterestitialId);
  ZX_STATIC_FIELD(JAds, googleAndroidvideoId);
  ZX_STATIC_FIELD(JAds, googleAndroidRewardedVideoId);
  ZX_STATIC_FIELD(JAds, googleAndroidBannerId);
  ZX_STATIC_FIELD(JAds, youTubeSubUrl);
  ZX_STATIC_FIELD(JAds, facebookPage);
  ZX_STATIC_FIELD(JAds, appId);
  ZX_STATIC_FIELD(JAds, applovinID);
  ZX_STATIC_FIELD(JAds, googleLeaderBoardAndroidID);
  ZX_STATIC_FIELD(JAds, googleAchievementIDs);
  ZX_STATIC_FIELD(JAds, iOSLeaderBoardAndroidID);
  ZX_STATIC_FIELD(JAds, iOSAchievementIDs);
  ZX_STATIC_FIELD(JAds, googleIOSAppId);
  ZX_STATIC_FIELD(JAds, googleIOSBannerId);
  ZX_STATIC_FIELD(JAds, googleIOSInterestitialId);
  ZX_STATIC_FIELD(JAds, googleIOSRewardedVideoId);
  ZX_STATIC_FIELD(JAds, googleIOSInterestitialVideoId);
}
