// The placement policy in the running game, through the driver: intervals
// that an attempt consumes whether or not an ad came up, one network falling
// back to the other as fill comes and goes, and the interstitial rotation.
// The ads data is the text the game falls back to (the test run's request
// goes to a closed port), set right after launch.
#include <gtest/gtest.h>

#include <string>

#include "services/JAds.h"
#include "tests/services/AdsText.h"
#include "tests/support/DriveScript.h"

namespace {

using zx::testsupport::DriveSteps;

const std::string kInterstitial = "bannernet show interstitial " + JAds::googleAndroidInterestitialId;
const std::string kSkipVideo = "bannernet show interstitial " + JAds::googleAndroidvideoId;

std::string Count(const std::string& record) { return "count ad \"" + record + "\""; }

// Launch with both networks filling, the given ads data parsed and the
// networks' first loads done; the data arrives at about 0.03 s.
DriveSteps StartWith(const AdsText& data) {
  return {
      {"sdk bannernet fill on", "null"},
      {"sdk videonet fill on", "null"},
      {"launch", "null"},
      {"set JAdController defaultServerData \"" + data.Text() + "\"", "null"},
      {"frames 1", "null"},
      {"net wait", "true"},
      {"frames 2", "null"},  // published, then the start-up resumes
      {"get AdsDataHelper sno", "1"},
      {"get JVideoAds isInitialized", "true"},
      {"advance 1.2", "null"},
  };
}

void Append(DriveSteps& steps, const DriveSteps& more) { steps.insert(steps.end(), more.begin(), more.end()); }

const DriveSteps kAskForLevelCom = {{"call JAllCalls ShowAdAt levelCom 0 0", "null"}, {"frames 2", "null"}};

TEST(JAdControllerDrive, AnIntervalIsConsumedByEveryAttemptAndTheOtherNetworkFillsIn) {
  DriveSteps steps = StartWith(AdsText::Pages({{"levelCom", "ad"}}));
  Append(steps, {{"advance 100", "null"}});
  Append(steps, kAskForLevelCom);
  Append(steps, {
                    {Count(kInterstitial), "0"},  // 100 s after the data came: too soon
                    {"advance 30", "null"},
                });
  Append(steps, kAskForLevelCom);
  Append(steps, {
                    {Count(kInterstitial), "1"},
                    {"sdk state", std::string("{\"banner\":null,\"remaining\":5,\"showing\":\"bannernet interstitial ") + JAds::googleAndroidInterestitialId + "\"}"},
                    {"advance 5.2", "null"},
                    // The banner network loses its fill: the video network's "display" fills in.
                    {"sdk bannernet fill off", "null"},
                    {"advance 125", "null"},
                });
  Append(steps, kAskForLevelCom);
  Append(steps, {
                    {Count(kInterstitial), "1"},
                    {Count("videonet show display"), "1"},
                    {"advance 5.2", "null"},
                    // No fill anywhere: nothing comes up, and the interval starts again all the same.
                    {"sdk videonet fill off", "null"},
                    {"advance 125", "null"},
                });
  Append(steps, kAskForLevelCom);
  Append(steps, {
                    {"sdk state", "{\"banner\":null,\"showing\":null}"},
                    {"sdk bannernet fill on", "null"},
                    {"sdk videonet fill on", "null"},
                    {"advance 10", "null"},
                });
  Append(steps, kAskForLevelCom);
  Append(steps, {
                    {Count("bannernet show"), "0"},
                    {"sdk state", "{\"banner\":null,\"showing\":null}"},  // the restarted interval holds it
                    {"advance 115", "null"},
                });
  Append(steps, kAskForLevelCom);
  Append(steps, {{Count(kInterstitial), "2"}});
  zx::testsupport::ExpectDriveReplies(steps);
}

TEST(JAdControllerDrive, TheRotationCyclesInterstitialSkipVideoRewardedVideo) {
  DriveSteps steps = StartWith(AdsText::Pages({{"levelCom", "ivr"}}, 0));
  Append(steps, {{"call JGoogleAds InitializeSkipVideo", "null"}, {"advance 1.2", "null"}});
  const struct {
    std::string shown;
    int nextStep;
  } rounds[] = {{kInterstitial, 2}, {kSkipVideo, 3}, {"videonet show rewardedVideo", 1}, {"videonet show display", 2}};
  for (const auto& round : rounds) {
    Append(steps, kAskForLevelCom);
    Append(steps, {{Count(round.shown), "1"},
                   {"get JAdController currentIVRCount", std::to_string(round.nextStep)},
                   {"advance 6", "null"}});
  }
  // The rotation's rewarded video pays like any other (no menu or level here to hear it).
  Append(steps, {{Count("reward"), "1"}});
  zx::testsupport::ExpectDriveReplies(steps);
}

TEST(JAdControllerDrive, AnOldAndroidGetsNoAdsAndEveryRequestDoesNothing) {
  DriveSteps steps = StartWith(AdsText::Pages({{"levelCom", "Admob"}}, 0));
  steps.erase(steps.begin() + 8);  // the video network is absent here
  steps.insert(steps.begin() + 8, {"get JVideoAds isInitialized", "{\"absent\":\"JVideoAds\"}"});
  Append(steps, kAskForLevelCom);
  Append(steps, {
                    {"call JAllCalls GiveRewards", "null"},
                    {"call JAllCalls ShowDirectAds", "null"},
                    {"call JAllCalls ShowBanner", "null"},
                    {"advance 3", "null"},
                    {Count("show:levelCom"), "1"},  // the request was made ...
                    {"last ad", "\"banner show\""},  // ... and no network did anything
                    {"sdk state", "{\"banner\":null,\"showing\":null}"},
                });
  zx::testsupport::ExpectDriveReplies(steps, {"--os", "Android OS 4.4.4 / API-19 (KTU84P/G900FXXU1CNH3)"});
}

}  // namespace
