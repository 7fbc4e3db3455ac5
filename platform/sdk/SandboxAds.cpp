/*
 * Simulates the ad networks on the engine's unscaled clock. Load and Present queue answers or fill
 * the single full-screen slot; OnUpdate then closes an ad whose time is up and runs the queued
 * actions that are due. The clock must be the unscaled one, because a showing ad sets the time
 * scale to 0 and would otherwise never reach its own end. The networks share the slot, the queue
 * and the banner, while habits are kept per network.
 */
#include "platform/sdk/SandboxAds.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>

#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Records.h"
#include "platform/core/Time.h"

namespace zx {

double FullScreenAd::Remaining(double now) const { return std::max(0.0, startedAt + seconds - now); }

SandboxAds* SandboxAds::Current() {
  Engine* e = Engine::Current();
  if (!e) return nullptr;
  if (SandboxAds* found = e->GetSystem<SandboxAds>()) return found;
  return &e->AddSystem(std::make_unique<SandboxAds>());
}

SandboxAdHabits& SandboxAds::Habits(const std::string& network) {
  // The environment is read only when the network's entry is first made, so a `fill` set
  // afterwards stays as it was set.
  auto [it, made] = habits_.try_emplace(network);
  if (made) {
    const char* fill = std::getenv("ZENTHAROX_SANDBOX_ADS_FILL");
    if (fill && std::strcmp(fill, "off") == 0) it->second.fill = false;
  }
  return it->second;
}

void SandboxAds::After(double seconds, std::function<void()> action) {
  // A delay of 0 is already due by the clock; the frame number stored beside it is what holds the
  // action back until a later frame.
  pending_.push_back({Time::unscaledTimeExact() + std::max(0.0, seconds), Time::frameCount(), std::move(action)});
}

void SandboxAds::Load(const std::string& network, const std::string& what, std::function<void(bool)> done) {
  const SandboxAdHabits& habits = Habits(network);
  Records::Add("ad", network + " load " + what);
  // A hang is decided at the request: `done` is dropped here, so clearing the habit later does not
  // revive this load.
  if (habits.hangLoads) return;
  // Fill is decided when the answer comes, as a server would.
  After(habits.latencySeconds, [this, network, what, done = std::move(done)] {
    const bool fill = Habits(network).fill;
    Records::Add("ad", network + (fill ? " loaded " : " nofill ") + what);
    if (done) done(fill);
  });
}

bool SandboxAds::Present(const std::string& network, const std::string& placement, bool rewarded,
                         std::function<void(AdShowResult)> onEnd) {
  const SandboxAdHabits& habits = Habits(network);
  if (showing_ || habits.result == AdShowResult::Failed) {
    Records::Add("ad", network + " failed " + placement);
    After(0, [onEnd = std::move(onEnd)] {
      if (onEnd) onEnd(AdShowResult::Failed);
    });
    return false;
  }
  FullScreenAd ad;
  ad.network = network;
  ad.placement = placement;
  ad.rewarded = rewarded;
  ad.startedAt = Time::unscaledTimeExact();
  ad.seconds = std::max(0.1, habits.showSeconds);
  // A player who skips does so half-way through.
  const bool skips = habits.result == AdShowResult::Skipped;
  // With the default 5 seconds and a start at 100, a skipped ad closes at 102.5 and a finished one
  // at 105. `seconds` keeps the full length either way, so Remaining still gives 2.5 when the skip
  // comes.
  ad.closesAt = ad.startedAt + (skips ? ad.seconds / 2 : ad.seconds);
  ad.closeResult = skips ? AdShowResult::Skipped : AdShowResult::Finished;
  ad.onEnd = std::move(onEnd);
  showing_ = std::move(ad);
  Records::Add("ad", network + " show " + placement);
  PauseGame();
  return true;
}

bool SandboxAds::CloseByPlayer() {
  if (!showing_) return false;
  End(Time::unscaledTimeExact() >= showing_->startedAt + showing_->seconds ? AdShowResult::Finished
                                                                            : AdShowResult::Skipped);
  return true;
}

void SandboxAds::End(AdShowResult result) {
  // Needs an ad in `showing_`. The slot is emptied and the game resumed before onEnd runs, so that
  // the handler can present another ad; otherwise that one would be refused, or would save the
  // paused zeros as the game's own values.
  FullScreenAd ad = std::move(*showing_);
  showing_.reset();
  ResumeGame();
  Records::Add("ad", ad.network + " " + AdShowResultName(result) + " " + ad.placement);
  if (ad.onEnd) ad.onEnd(result);
}

// Saved only when this ad changed them, so that what the game itself set
// (a pause page's time scale of 0, muted sound) is kept.
void SandboxAds::PauseGame() {
  pausedTimeScale_ = Time::timeScale();
  Time::SetTimeScale(0);
  pausedVolume_ = AudioListener::volume;
  AudioListener::volume = 0;
}

void SandboxAds::ResumeGame() {
  // A value other than 0 was set while the ad was up and is kept: a scale of 1 before the ad comes
  // back as 1, but 0.5 set meanwhile stays 0.5.
  if (pausedTimeScale_ && Time::timeScale() == 0) Time::SetTimeScale(*pausedTimeScale_);
  if (pausedVolume_ && AudioListener::volume == 0) AudioListener::volume = *pausedVolume_;
  pausedTimeScale_.reset();
  pausedVolume_.reset();
}

void SandboxAds::SetBannerVisible(const std::string& network, bool visible) {
  // Hiding acts only for the network whose banner is up; showing replaces another network's
  // banner.
  const bool isVisible = visibleBanner_ && *visibleBanner_ == network;
  if (visible == isVisible) return;
  if (visible) visibleBanner_ = network;
  else visibleBanner_.reset();
  Records::Add("ad", network + (visible ? " banner shown" : " banner hidden"));
}

void SandboxAds::OnUpdate() {
  if (showing_ && Time::unscaledTimeExact() >= showing_->closesAt) End(showing_->closeResult);
  RunDueActions();
}

// Actions may post further actions; those wait for a later frame.
void SandboxAds::RunDueActions() {
  const double now = Time::unscaledTimeExact();
  const std::uint64_t frame = Time::frameCount();
  std::vector<Pending> due, later;
  // The queue is split and stored back before any action runs, since an action that calls After
  // appends to `pending_` and would upset a loop over it. An action posted in frame 10 with no
  // delay runs in frame 11 at the earliest.
  for (Pending& p : pending_) (p.postedFrame < frame && p.due <= now ? due : later).push_back(std::move(p));
  pending_ = std::move(later);
  for (Pending& p : due) {
    try {
      p.action();
    } catch (const std::exception& e) {
      Log::Write(std::string("Ad SDK: an event handler failed: ") + e.what());
    }
  }
}

}  // namespace zx
