#pragma once
#include <string>

// The one-time social rewards the player already had (joined a group,
// subscribed, signed in), each kept as text under its own preference key:
// "true" once given, anything else before.
class RewardFlags {
public:
  RewardFlags() = delete;

  static constexpr const char* kWhatsAppGroup = "IsWhatsAppGroupCreditGet";
  static constexpr const char* kWhatsAppNormal = "IsWhatsAppNormalCreditGet";
  static constexpr const char* kSubscribeChannel = "IsSubscribeChannel";
  static constexpr const char* kSignInGoogle = "IsSignInGoogleCreditGet";
  static constexpr const char* kSignInFacebook = "IsSignInFacebookCreditGet";

  static bool IsSet(const char* key);
  static void Set(const char* key, const std::string& value);
};
