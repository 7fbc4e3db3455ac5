#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/sdk/AdShowResult.h"
#include "platform/sdk/SandboxAdHabits.h"

namespace zx {

class BannerNetRewardedVideo;

// Where an ad stands with a network: nothing (or used up), a load under way,
// ready to show, or a load that found no fill.
enum class AdLoadState { None, Loading, Loaded, Failed };

// The full-screen ad on the screen now.
struct FullScreenAd {
  std::string network;
  std::string placement;
  bool rewarded = false;
  double startedAt = 0;  // unscaled seconds
  double seconds = 0;    // its full length
  double closesAt = 0;   // when it closes by itself
  AdShowResult closeResult = AdShowResult::Finished;
  std::function<void(AdShowResult)> onEnd;

  // Seconds of its length still to play at `now` (0 once played).
  double Remaining(double now) const;
};

// The sandbox behind both ad networks' SDKs, one per engine: it makes loads
// take real (unscaled, game-independent) time and find fill or not, plays
// full-screen ads for a while and ends them finished, skipped or failed, and
// holds the banner. Every SDK event is delivered from the frame loop, on the
// main thread, never inside the call that caused it.
//
// While a full-screen ad is up the game beneath it is paused as on a phone:
// the time scale goes to 0 and the sound to silence; both come back as they
// were when the ad closes (unless the game changed them meanwhile), before
// the ad's result is delivered.
//
// What happens is recorded as "ad" records ("bannernet load interstitial UNIT",
// "videonet show rewardedVideo", "videonet finished rewardedVideo", ...;
// docs/ads.md lists them).
class SandboxAds : public FrameSystem {
public:
  static constexpr const char* kBannerNet = "bannernet";
  static constexpr const char* kVideoNet = "videonet";
  // How long after its ad closed a late result arrives.
  static constexpr double kLateResultSeconds = 0.5;
  static constexpr const char* kNoFillMessage = "No fill";

  // The running engine's sandbox (made on first use); null without an engine.
  static SandboxAds* Current();
  static bool IsNetwork(const std::string& name) { return name == kBannerNet || name == kVideoNet; }

  // The network's habits. They start as SandboxAdHabits' defaults, except
  // that ZENTHAROX_SANDBOX_ADS_FILL=off starts both networks without fill
  // (the test suite runs so: no ad comes up in a test that did not ask).
  SandboxAdHabits& Habits(const std::string& network);

  // Runs `action` from the frame loop once `seconds` of unscaled time have
  // passed, and never in the current frame.
  void After(double seconds, std::function<void()> action);
  // A load of `what` on `network`: `done(true)` when it fills, `done(false)`
  // on no fill, after the network's latency; never when loads hang.
  void Load(const std::string& network, const std::string& what, std::function<void(bool filled)> done);
  // Puts a full-screen ad on the screen; `onEnd` gets how it ended. Another
  // ad already up, or a network whose shows fail, ends it as failed at once
  // (delivered in a later frame) and puts nothing up.
  bool Present(const std::string& network, const std::string& placement, bool rewarded,
               std::function<void(AdShowResult)> onEnd);
  const std::optional<FullScreenAd>& showing() const { return showing_; }
  // The player's close or skip button: the ad ends now, skipped.
  bool CloseByPlayer();

  // The network whose banner is on the bottom edge, if any.
  const std::optional<std::string>& visibleBanner() const { return visibleBanner_; }
  void SetBannerVisible(const std::string& network, bool visible);

  // Per-network SDK state kept for the networks' own classes.
  bool IsInitialized(const std::string& network) const { return initialized_.count(network) > 0; }
  void MarkInitialized(const std::string& network) { initialized_.insert({network, true}); }
  std::map<std::string, AdLoadState>& placements(const std::string& network) { return placements_[network]; }
  std::shared_ptr<BannerNetRewardedVideo>& sharedRewardedVideo() { return sharedRewarded_; }

  void OnUpdate() override;

private:
  struct Pending {
    double due = 0;
    std::uint64_t postedFrame = 0;
    std::function<void()> action;
  };

  void End(AdShowResult result);
  void PauseGame();
  void ResumeGame();
  void RunDueActions();

  std::map<std::string, SandboxAdHabits> habits_;
  std::map<std::string, bool> initialized_;
  std::map<std::string, std::map<std::string, AdLoadState>> placements_;
  std::shared_ptr<BannerNetRewardedVideo> sharedRewarded_;
  std::vector<Pending> pending_;
  std::optional<FullScreenAd> showing_;
  std::optional<std::string> visibleBanner_;
  std::optional<float> pausedTimeScale_;
  std::optional<float> pausedVolume_;
};

}  // namespace zx
