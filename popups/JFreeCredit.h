#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

// The free-credit panel (shown through JAllCalls::ShowFreeCredit): subscribe
// to the channel for 1000 coins, watch one of the maker's videos for 50
// coins, and the two sign-in buttons, greyed once their rewards were paid.
//
// Whether the player subscribed or watched is judged only by how long the
// player stayed away, in game time, when the game gets focus back: a quick
// focus flicker (under 3 s for the channel, 20 s for a video) pays nothing,
// except that a second quick return from the channel in a run is believed.
class JFreeCredit : public zx::Component {
public:
  static constexpr const char* kYouTubeBy = "YouTubeBy";
  static constexpr const char* kYouTubeVideo = "YouTubeVideo";
  static constexpr float kQuickSubscribeSeconds = 3;
  static constexpr float kVideoSeconds = 20;
  static constexpr int kSubscribeCoins = 1000;
  static constexpr int kVideoCoins = 50;

  using Subscribed = zx::Event<>;
  // Raised when the facade paid the channel subscription.
  static Subscribed OnSubscribed;
  static zx::Ref<JFreeCredit> instance;

  zx::Ref<zx::Button> subscribeYT, signInG, signInF, watchBtn;
  std::vector<std::string> youTubeVideoUrl;
  std::string freeCreditType;
  float nativeOutTime = 0;
  int subscriptionCount = 0;

  void Start() override;
  void OnApplicationFocus(bool hasFocus) override;

  // Greys the buttons whose rewards were paid; never un-greys one.
  void CheckCreditStuff();
  void OnYoutubeSubscribeBy();
  void WatchYouTubeVideo();
  // Raises OnSubscribed; static, as the event is.
  static void SubscribeSuccessfully();
  // The sign-in buttons: the game-services one signs in through the facade,
  // the social-network one does nothing (the game has no such sign-in).
  void OnSignInGoogle();
  void OnSignInFacebook();
  // Closes the panel.
  void Close();

private:
  void LeaveFor(const char* pending);
  void PaySubscriptionOnReturn(bool quick, float now);
  void PayVideoOnReturn(float now);
};
