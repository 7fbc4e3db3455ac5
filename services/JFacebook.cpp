/*
 * Opens the platform share sheet with the game's store address and an invitation, and falls back
 * to text alone when the picture fails. The facade finds this component by class name and calls
 * OnShareNative, which builds its text with ShareMessage.
 */
#include "services/JFacebook.h"

#include "platform/core/Application.h"
#include "platform/core/ClassDB.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/share/ShareSheet.h"

zx::Ref<JFacebook> JFacebook::instance;

void JFacebook::Awake() { instance = this; }

// The invitation begins with a line break, so the address stands alone on the first line.
std::string JFacebook::ShareMessage() {
  return "https://play.google.com/store/apps/details?id=" + zx::Application::identifier() + kInvitation;
}

void JFacebook::OnShareNative() {
  const std::string caption = zx::Application::displayName();
  const std::string text = ShareMessage();
  std::string error;
  if (zx::ShareSheet::Share(caption, text, icon, error)) return;
  // The error text is logged before the second try, which reuses the same string.
  zx::Log::Write("JFacebook: sharing without the picture (" + error + ")");
  if (!zx::ShareSheet::Share(caption, text, "", error)) zx::Log::Write("JFacebook: the share sheet failed: " + error);
}

// Losing focus stops game time. Regaining it sets the scale to 1, whatever it was before.
void JFacebook::OnFocusChanged(bool focus) { zx::Time::SetTimeScale(focus ? 1.0f : 0.0f); }

ZX_REGISTER(JFacebook) {
  ZX_INSTANCE(JFacebook);
  ZX_FIELD(JFacebook, IsAuntificated);
  ZX_FIELD(JFacebook, IsUserInfoLoaded);
  ZX_FIELD(JFacebook, fbUserImage);
  ZX_FIELD(JFacebook, _UserProfileImage);
  ZX_FIELD(JFacebook, IsFrindsInfoLoaded);
  ZX_FIELD(JFacebook, title);
  ZX_FIELD(JFacebook, message);
  // Registered by hand because the names differ from the members' in their first letter.
  c.field("Status", &JFacebook::status);
  c.field("LastResponse", &JFacebook::lastResponse);
  ZX_FIELD(JFacebook, LastResponseTexture);
  ZX_FIELD(JFacebook, icon);
  ZX_METHOD(JFacebook, OnShareNative);
  ZX_METHOD(JFacebook, PostMsg);
  ZX_METHOD(JFacebook, OnFocusChanged);
  ZX_METHOD(JFacebook, ShareMessage);
  ZX_METHOD(JFacebook, ConvertTextureToSprite);
  ZX_METHOD(JFacebook, OnInit);
  ZX_METHOD(JFacebook, SignIn);
  ZX_METHOD(JFacebook, SignOut);
  ZX_METHOD(JFacebook, LoadUserData);
  ZX_METHOD(JFacebook, LoadFriendsInfo);
  ZX_METHOD(JFacebook, GetFriendsList);
  ZX_METHOD(JFacebook, PostWithAuthCheck);
}
