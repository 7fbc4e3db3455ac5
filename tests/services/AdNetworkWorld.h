#pragma once
#include "platform/core/Engine.h"
#include "platform/sdk/SandboxAds.h"
#include "services/JGoogleAds.h"
#include "services/JRewardVideoHandler.h"
#include "services/JVideoAds.h"
#include "tests/support/QuietOptions.h"

// An engine with both network wrappers and the AppLovin relay on a
// persistent object, over the sandbox networks with fill.
class AdNetworkWorld {
public:
  AdNetworkWorld() : engine_(zx::testsupport::QuietOptions()) {
    zx::World& world = engine_.world();
    zx::GameObject& networks = world.CreateObject("AdNetworks");
    google_ = &world.CreateObject("JGoogleAds", &networks).AddComponent<JGoogleAds>();
    video_ = &world.CreateObject("JVideoAds", &networks).AddComponent<JVideoAds>();
    relay_ = &world.CreateObject("JRewardVideoHandler", &networks).AddComponent<JRewardVideoHandler>();
    world.DontDestroyOnLoad(networks);
    // With fill: the test run starts the networks without (tests/support/LocalAdsEnvironment.cpp).
    habits(zx::SandboxAds::kBannerNet).fill = habits(zx::SandboxAds::kVideoNet).fill = true;
    engine_.Frame();
  }

  zx::Engine& engine() { return engine_; }
  JGoogleAds& google() { return *google_; }
  JVideoAds& video() { return *video_; }
  JRewardVideoHandler& relay() { return *relay_; }
  zx::SandboxAdHabits& habits(const char* network) { return zx::SandboxAds::Current()->Habits(network); }
  void Advance(double seconds) { engine_.Advance(seconds); }

private:
  zx::Engine engine_;
  JGoogleAds* google_;
  JVideoAds* video_;
  JRewardVideoHandler* relay_;
};
