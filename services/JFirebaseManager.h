#pragma once
#include <map>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"

// Brings up the online services the game uses: the services runtime check,
// crash reporting, push messaging (token and messages), remote configuration
// with its local defaults, and analytics events for game code. It hangs under
// the persistent ads object and starts on its first frame.
class JFirebaseManager : public zx::Component {
public:
  static constexpr const char* kRemoteKey = "propertyname_int";
  static constexpr int kRemoteDefault = 3;
  static constexpr float kSetUpDelay = 1;

  static zx::Ref<JFirebaseManager> instance;

  bool enableMessaging = false;  // not consulted: messaging is always on
  std::map<std::string, int> defaults;
  int errorCount = 0;
  zx::Ref<zx::Text> tokenText;   // may be absent
  zx::Ref<zx::Text> messgeText;  // may be absent

  void Start() override;

  void AnalyticEvent1();
  void AnalyticEventScore(int score);
  void AnalyticEventProgress(float progressVal);
  void AnalyticEventError(std::string error);
  void AnalyticEventLevelUp(int levelUp);
  // The remote value of "propertyname_int" (the game uses none of it).
  int GetFirebaseSetValue();

  void CheckGooglePlayServicesIsUptoDate();
  void SetCrashlytics();
  void EnableMessaging();
  void SetRemoteDefaultValues();
  zx::Routine GetRemoteValue();
  void OnTokenReceived(std::string token);
  void OnMessageReceived(std::string from);
};
