/*
 * Checks how the remote configuration's address is derived from an ads endpoint, and that a server
 * set for the whole process is used for it too.
 */
#include "promo/PromoAddresses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PromoAddressesTest, TheRemoteConfigurationSitsInTheEndpointsFolder) {
  struct Case {
    std::string endpoint;
    std::string url;
  };
  // Whatever follows the last slash of the path is replaced, together with query and fragment:
  // /ads.php?v=2#top becomes /remoteconfig/zentharox.json. A path ending in a slash keeps its
  // folder, and an address without scheme or host gives an empty result.
  const std::vector<Case> cases = {
      {"https://ads.example.org/mobilegames/datagames/selectgamecontrollerv2.php",
       "https://ads.example.org/mobilegames/datagames/remoteconfig/zentharox.json"},
      {"http://127.0.0.1:9/ads.php?v=2#top", "http://127.0.0.1:9/remoteconfig/zentharox.json"},
      {"http://127.0.0.1:9/datagames/", "http://127.0.0.1:9/datagames/remoteconfig/zentharox.json"},
      {"http://127.0.0.1:9", "http://127.0.0.1:9/remoteconfig/zentharox.json"},
      {"", ""},
      {"not an address", ""},
      {"http://", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PromoAddresses::RemoteConfigUrlBeside(c.endpoint, "zentharox"), c.url) << c.endpoint;
}

TEST(PromoAddressesTest, AServerForTheProcessServesTheRemoteConfigurationToo) {
  PromoAddresses::UseServer("http://127.0.0.1:8080/");
  EXPECT_EQ(PromoAddresses::RemoteConfigUrl("zentharox"),
            "http://127.0.0.1:8080/mobilegames/datagames/remoteconfig/zentharox.json");
  // The server address outlives the test, so it is cleared for the tests that follow.
  PromoAddresses::UseServer("");
}

}  // namespace
