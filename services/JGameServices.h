#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// The game's side of the game services: sign-in, the five achievements and
// the leaderboard, over the platform's GameServices. Game code reaches it
// through the facade (JAllCalls). It lives under the persistent ads object.
//
// The answer of a sign-in is passed on: it is logged (ProcessAuthentication)
// and a success reaches the pages through JAllCalls::CallBackSignInGoogle,
// which pays the sign-in reward once and lets the sign-in page move on.
class JGameServices : public zx::Component {
public:
  static constexpr float kSignInDelay = 1;  // after configuring the client
  static zx::Ref<JGameServices> instance;

  // The client has been configured (once per run).
  bool isInitialize = false;
  std::string PlusUrl;

  void Awake() override;

  // Configures the client on first use and signs in a second later.
  void SignIn();
  bool IsConnected();
  void SubmitScore(int _score);
  // Milestone 1 to 5: the achievement of that position in JAds.googleAchievementIDs.
  void UnlockAchivements(int Ach_Index);
  void ShowLeaderBoard();
  void ShowAchivements();
  void ProcessAuthentication(bool success);
  void ProcessLoadedAchievements(int count);
  void SignOut() {}
  void ResetAllAchivements() {}
  void ShowGPlus() {}
  void HideGplus() {}
  void SetGPlus(float /*x*/, float /*y*/) {}
  void SignInInteractivity() {}

private:
  void Configure();
};
