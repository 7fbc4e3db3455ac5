// A launch pointed at the reference ads-data server with --ads-server takes
// the server's text for this app; with nothing listening there it falls back
// to the text shipped with the game. Both through the driver executable.
#include <gtest/gtest.h>

#include <string>

#include "server/AdsDataServer.h"
#include "tests/support/DriveScript.h"

namespace zx::apptest {
namespace {

using testsupport::DriveSteps;

// The example folder's text says sno 2; the shipped fallback says sno 1.
DriveSteps LaunchAndRead(const std::string& sno) {
  return {
      {"launch", "null"},
      {"frames 1", "null"},
      {"net wait", "true"},
      {"frames 2", "null"},
      {"get AdsDataHelper sno", sno},
  };
}

TEST(AdsServerLaunch, TheStartUpTakesTheServersTextOrFallsBackWhenItIsDown) {
  AdsDataServer server;
  std::string error;
  ASSERT_TRUE(server.Start({std::string(ZX_SOURCE_DIR) + "/server/example", "127.0.0.1", 0}, error)) << error;
  const std::string url = server.BaseUrl();
  testsupport::ExpectDriveReplies(LaunchAndRead("2"), {"--ads-server", url});
  server.Stop();
  testsupport::ExpectDriveReplies(LaunchAndRead("1"), {"--ads-server", url});
}

}  // namespace
}  // namespace zx::apptest
