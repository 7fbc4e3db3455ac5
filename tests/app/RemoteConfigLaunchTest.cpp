// The game's remote configuration comes from the ads-data server that
// --ads-server names (the reference server on this machine, serving the
// example folder's value 5); with nothing listening there the local default
// (3) stays. Through the driver executable.
#include <gtest/gtest.h>

#include <string>

#include "server/AdsDataServer.h"
#include "tests/support/DriveScript.h"

namespace zx::apptest {
namespace {

using testsupport::DriveSteps;

DriveSteps LaunchAndReadRemoteValue(const std::string& value, const std::string& fetchSaid) {
  return {
      {"launch", "null"},
      {"frames 1", "null"},
      {"net wait", "true"},
      // The manager sets up remote configuration a second after it starts.
      {"advance 1.5", "null"},
      {"net wait", "true"},
      {"frames 2", "null"},
      {"count log " + fetchSaid, "1"},
      {"call JFirebaseManager GetFirebaseSetValue", value},
  };
}

TEST(RemoteConfigLaunch, TheServersValueWinsAndWithTheServerDownTheDefaultStays) {
  AdsDataServer server;
  std::string error;
  ASSERT_TRUE(server.Start({std::string(ZX_SOURCE_DIR) + "/server/example", "127.0.0.1", 0}, error)) << error;
  const std::string url = server.BaseUrl();
  testsupport::ExpectDriveReplies(LaunchAndReadRemoteValue("5", "Completed."), {"--ads-server", url});
  server.Stop();
  testsupport::ExpectDriveReplies(LaunchAndReadRemoteValue("3", "Faild."), {"--ads-server", url});
}

}  // namespace
}  // namespace zx::apptest
