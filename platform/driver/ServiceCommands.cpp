// Driver commands that stand in for the player's answers to the phone's
// services and for what reaches the phone from outside: the sign-in sheet,
// the services runtime, remote configuration, push messages, and the list of
// pending local notifications.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/analytics/PushMessaging.h"
#include "platform/analytics/RemoteConfig.h"
#include "platform/analytics/ServiceDependencies.h"
#include "platform/driver/Driver.h"
#include "platform/driver/DriverCommands.h"
#include "platform/gameservices/GameServices.h"
#include "platform/notify/LocalNotificationService.h"

namespace zx {
namespace {
using Args = std::vector<DriverArg>;

DriverReply SignIn(Engine&, const Args& args) {
  const std::string& choice = args[0].text;
  // Has no value yet: each branch below either sets it or returns, so it is set by the time
  // AnswerSignIn reads it.
  GameServices::SignInAnswer answer;
  if (choice == "success") answer = GameServices::SignInAnswer::Success;
  else if (choice == "cancelled") answer = GameServices::SignInAnswer::Cancelled;
  else if (choice == "failed") answer = GameServices::SignInAnswer::Failed;
  else return DriverReply::Error("signin: expected success, cancelled or failed, got \"" + choice + "\"");
  if (!GameServices::AnswerSignIn(answer)) return DriverReply::Error("signin: no sign-in sheet is open");
  return DriverReply::Null();
}

// `on` is written only when the text is valid, so callers look at the reply before they use it.
// `command` only serves to start the error text.
DriverReply OnOff(const std::string& command, const std::string& text, bool& on) {
  if (text != "on" && text != "off") return DriverReply::Error(command + ": expected on or off, got \"" + text + "\"");
  on = text == "on";
  return DriverReply::Null();
}

DriverReply Services(Engine&, const Args& args) {
  const std::string& what = args[0].text;
  // Each form checks its own word count, since the command admits two or three words for all of
  // them; `services dependencies A B` falls through to the usage text.
  if (what == "dependencies" && args.size() == 2) {
    const auto status = ServiceDependencies::StatusFromName(args[1].text);
    if (!status) return DriverReply::Error("services dependencies: unknown status \"" + args[1].text + "\"");
    ServiceDependencies::SetStatus(*status);
    return DriverReply::Null();
  }
  if (what == "remote" && args.size() == 3) {
    // The false turns exceptions off, so bad text comes back as a discarded value instead of a
    // throw. `5` and `true` parse, but a bare word such as `hello` does not.
    const nlohmann::json value = nlohmann::json::parse(args[2].text, nullptr, false);
    if (value.is_discarded()) return DriverReply::Error("services remote: the value is not JSON: " + args[2].text);
    RemoteConfig::SetServerValue(args[1].text, value);
    return DriverReply::Null();
  }
  if (what == "remote-fail" && args.size() == 2) {
    bool fails = false;
    // One reply serves both outcomes: null on success, or OnOff's error, in which case the setting
    // stays as it was.
    DriverReply reply = OnOff("services remote-fail", args[1].text, fails);
    if (!reply.IsError()) RemoteConfig::SetServerFails(fails);
    return reply;
  }
  if (what == "push" && (args.size() == 2 || args.size() == 3)) {
    // Without a third word the text is empty, so `services push SENDER` still sends a message.
    PushMessaging::Send({args[1].text, args.size() == 3 ? args[2].text : std::string()});
    return DriverReply::Null();
  }
  return DriverReply::Error(
      "usage: services dependencies STATUS | remote KEY JSON | remote-fail on|off | push SENDER [TEXT]");
}

DriverReply Notifications(Engine&, const Args&) {
  nlohmann::json list = nlohmann::json::array();
  // With no service the list stays empty, so a script gets [] and not an error. `channel` is
  // filled from the notification's group.
  if (LocalNotificationService* service = LocalNotificationService::Get())
    for (const PendingNotification& n : service->Pending())
      list.push_back({{"title", n.title}, {"channel", n.group}, {"due", n.deliveryTime.ToIso()}});
  return DriverReply::Of(list);
}
}  // namespace

void AddServiceCommands(Driver& driver) {
  driver.AddCommand("signin", {"success|cancelled|failed", 1, 1, SignIn});
  driver.AddCommand("services", {"dependencies STATUS | remote KEY JSON | remote-fail on|off | push SENDER [TEXT]",
                                 2, 3, Services});
  driver.AddCommand("notifications", {"", 0, 0, Notifications});
}

}  // namespace zx
