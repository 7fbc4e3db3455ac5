// The driver's `net` command: lets the transfers under way finish before the
// next command, so that a scripted run does not outpace the network. Driver
// frames run much faster than real time.
#include "platform/core/Engine.h"
#include "platform/driver/Driver.h"
#include "platform/driver/DriverArgs.h"
#include "platform/driver/DriverCommands.h"
#include "platform/net/HttpClient.h"

namespace zx {
namespace {
using Args = std::vector<DriverArg>;

constexpr double kDefaultWaitSeconds = 10;
constexpr double kMaxWaitSeconds = 60;

// True when every transfer finished in time; the next frame publishes them.
DriverReply NetWait(Engine&, const Args& args) {
  if (args.empty() || args[0].text != "wait") return DriverReply::Error("usage: net wait [SECONDS]");
  double seconds = kDefaultWaitSeconds;
  if (args.size() == 2) {
    const auto s = DriverArgs::Number(args[1]);
    if (!s || !(*s >= 0 && *s <= kMaxWaitSeconds))
      return DriverArgs::WrongKind("net wait", "SECONDS", "a number from 0 to 60", args[1]);
    seconds = *s;
  }
  HttpClient* http = HttpClient::Current();
  if (!http) return DriverReply::Error("net wait: no engine");
  return DriverReply::Of(http->WaitForTransfers(seconds));
}
}  // namespace

void AddNetCommands(Driver& driver) { driver.AddCommand("net", {"wait [SECONDS]", 1, 2, NetWait}); }

}  // namespace zx
