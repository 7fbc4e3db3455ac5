#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

// The social-network component. It offers the platform share sheet (the
// game's store link with an invitation text and the game icon) and keeps the
// places for a social-network profile. Signing in, friends and posting are
// empty: the game has no social-network account of its own, so the flags and
// the profile picture never change. Reached through the facade (JAllCalls).
class JFacebook : public zx::Component {
public:
  static constexpr const char* kInvitation =
      "\nTry this awesome game,  I am Enjoying a lot playing this game with friends ";

  static zx::Ref<JFacebook> instance;

  bool IsAuntificated = false;
  bool IsUserInfoLoaded = false;
  zx::Ref<zx::Image> fbUserImage;
  std::string _UserProfileImage;  // sprite name; empty: none
  bool IsFrindsInfoLoaded = false;
  std::string title = "Hello";
  std::string message = "Play with me";
  std::string status = "Ready";
  std::string lastResponse;
  std::string LastResponseTexture;  // picture name
  std::string icon = "icon";        // the picture attached to a share

  void Awake() override;

  // The share sheet; retried once without the picture when it cannot be attached.
  void OnShareNative();
  void PostMsg() { OnShareNative(); }
  void OnFocusChanged(bool focus);
  // The store's details address of this game followed by the invitation.
  static std::string ShareMessage();
  // A sprite of the whole texture (pictures are by name here: the same name).
  static std::string ConvertTextureToSprite(std::string fromTexture) { return fromTexture; }

  void OnInit() {}
  void SignIn() {}
  void SignOut() {}
  void LoadUserData() {}
  void LoadFriendsInfo(int /*limit*/) {}
  void GetFriendsList() {}
  void PostWithAuthCheck() {}
};
