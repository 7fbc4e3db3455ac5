/*
 * Connects the game to Firebase: it checks the service dependencies, subscribes to push messages,
 * loads the remote configuration and sends analytics events. Start launches the checks at once and
 * the messaging and configuration steps after a delay. The answers arrive later in callbacks, so
 * nothing here waits for them.
 */
#include "services/JFirebaseManager.h"

#include "platform/analytics/Analytics.h"
#include "platform/analytics/PushMessaging.h"
#include "platform/analytics/RemoteConfig.h"
#include "platform/analytics/ServiceDependencies.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "promo/PromoAddresses.h"
#include "services/JAds.h"

namespace {

using Dependencies = zx::ServiceDependencies;

void LogUnresolved(Dependencies::Status status) {
  zx::Log::Write("Could not resolve all Firebase dependencies: " + Dependencies::StatusName(status));
}

}  // namespace

zx::Ref<JFirebaseManager> JFirebaseManager::instance;

// The shared instance is set here and not on waking, so it stays null until Start has run. The
// object is kept across scene changes, so the delayed steps and callbacks still find it.
void JFirebaseManager::Start() {
  gameObject().world().DontDestroyOnLoad(gameObject());
  CheckGooglePlayServicesIsUptoDate();
  // Invoke finds the method by its text, so both delayed steps must stay registered below under
  // these names.
  Invoke("EnableMessaging", kSetUpDelay);
  Invoke("SetRemoteDefaultValues", kSetUpDelay);
  SetCrashlytics();
  instance = this;
}

void JFirebaseManager::CheckGooglePlayServicesIsUptoDate() {
  Dependencies::CheckAndFixAsync([](Dependencies::Status status) {
    if (status != Dependencies::Status::Available) LogUnresolved(status);
  });
}

// Runs its own dependency check, apart from the one above, and starts the default app only once
// that reports Available. An unresolved status can therefore be logged twice.
void JFirebaseManager::SetCrashlytics() {
  Dependencies::CheckAndFixAsync([](Dependencies::Status status) {
    if (status == Dependencies::Status::Available) Dependencies::StartDefaultApp();
    else LogUnresolved(status);
  });
}

void JFirebaseManager::EnableMessaging() {
  // The callbacks can run long after this method returns, so they hold a reference and test it
  // before use instead of capturing the bare pointer.
  const zx::Ref<JFirebaseManager> self(this);
  zx::PushMessaging::Subscribe(
      [self](const std::string& token) {
        if (self) self->OnTokenReceived(token);
      },
      [self](const zx::PushMessaging::Message& message) {
        if (self) self->OnMessageReceived(message.from);
      });
}

void JFirebaseManager::OnTokenReceived(std::string token) {
  zx::Log::Write("Received Registration Token: " + token);
  // The text field is optional; without it the token is only logged.
  if (tokenText) tokenText->text = "Token " + token;
}

void JFirebaseManager::OnMessageReceived(std::string from) {
  zx::Log::Write("Received a new message from: " + from);
  if (messgeText) messgeText->text = "Message Text " + from;
}

// The defaults are set before the fetch starts, so a value can be read even while no answer has
// come.
void JFirebaseManager::SetRemoteDefaultValues() {
  defaults[kRemoteKey] = kRemoteDefault;
  nlohmann::json values = nlohmann::json::object();
  for (const auto& [key, value] : defaults) values[key] = value;
  zx::RemoteConfig::SetDefaults(values);
  // The configuration lives on the ads-data server, beside the ads data.
  zx::RemoteConfig::SetServerAddress(PromoAddresses::RemoteConfigUrl(JAds::appId));
  StartCoroutine(GetRemoteValue());
}

// Does not wait for the fetch: its answer only logs and activates.
zx::Routine JFirebaseManager::GetRemoteValue() {
  zx::RemoteConfig::FetchAsync(0, [](zx::RemoteConfig::FetchStatus status) {
    zx::Log::Write(status == zx::RemoteConfig::FetchStatus::Success ? "Completed." : "Faild.");
    // Runs after a failed fetch too, since the status only chooses the logged word.
    zx::RemoteConfig::ActivateFetched();
  });
  co_await zx::NextFrame{};
}

// Returns 0 when the value is missing or not a whole number. A value stored as 3.0 is a
// floating-point number in JSON terms and also gives 0.
int JFirebaseManager::GetFirebaseSetValue() {
  const auto value = zx::RemoteConfig::GetValue(kRemoteKey);
  return value && value->is_number_integer() ? value->get<int>() : 0;
}

void JFirebaseManager::AnalyticEvent1() { zx::Analytics::LogEvent(zx::Analytics::kEventLogin); }

void JFirebaseManager::AnalyticEventScore(int score) {
  zx::Analytics::LogEvent(zx::Analytics::kEventPostScore, zx::Analytics::kParameterScore, std::int64_t{score});
}

void JFirebaseManager::AnalyticEventProgress(float progressVal) {
  zx::Analytics::LogEvent("progress", "percent", static_cast<double>(progressVal));
}

// The error text itself becomes the event name, and the value is a running count shared by all
// texts: the third error sends 3, even if its text is new.
void JFirebaseManager::AnalyticEventError(std::string error) {
  ++errorCount;
  zx::Analytics::LogEvent(error, "percent", std::int64_t{errorCount});
}

void JFirebaseManager::AnalyticEventLevelUp(int levelUp) {
  zx::Analytics::LogEvent(zx::Analytics::kEventLevelUp, zx::Analytics::kParameterLevel, std::int64_t{levelUp});
}

ZX_REGISTER(JFirebaseManager) {
  ZX_INSTANCE(JFirebaseManager);
  ZX_FIELD(JFirebaseManager, enableMessaging);
  ZX_FIELD(JFirebaseManager, errorCount);
  ZX_FIELD(JFirebaseManager, tokenText);
  ZX_FIELD(JFirebaseManager, messgeText);
  ZX_METHOD(JFirebaseManager, AnalyticEvent1);
  ZX_METHOD(JFirebaseManager, AnalyticEventScore);
  ZX_METHOD(JFirebaseManager, AnalyticEventProgress);
  ZX_METHOD(JFirebaseManager, AnalyticEventError);
  ZX_METHOD(JFirebaseManager, AnalyticEventLevelUp);
  ZX_METHOD(JFirebaseManager, GetFirebaseSetValue);
  ZX_METHOD(JFirebaseManager, CheckGooglePlayServicesIsUptoDate);
  ZX_METHOD(JFirebaseManager, SetCrashlytics);
  ZX_METHOD(JFirebaseManager, EnableMessaging);
  ZX_METHOD(JFirebaseManager, SetRemoteDefaultValues);
  ZX_METHOD(JFirebaseManager, OnTokenReceived);
  ZX_METHOD(JFirebaseManager, OnMessageReceived);
}
