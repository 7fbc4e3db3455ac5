#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// The sign-in scene's pages: the privacy page until it has been accepted
// once, then the choice between game-services sign-in and playing as a
// guest, after which the menu scene loads behind a loading indicator.
class SignInPage : public zx::Component {
public:
  static constexpr const char* kPrivacyAcceptKey = "IsPrivacyAccept";

  static zx::Ref<SignInPage> instance;

  zx::ObjectRef loadingObj;
  zx::ObjectRef signInPage;
  zx::ObjectRef privacyPage;

  // Skips the privacy page once it has been accepted.
  void Awake() override;

  // The privacy page's accept button.
  void Continue();
  // Starts the game-services sign-in; the page moves on through OnCallBackSignWithGoogle.
  void onSigIn();
  void OnCallBackSignWithGoogle();
  void OnGuest();
  void Close();
  void TermsOfUse();
  void PrivacyPolicy();

private:
  void LoadMenu();
};
