// Every launch of the game posts for the ads data and downloads promo
// pictures. In the tests these go to a closed port of this machine (the game
// then takes the text it ships with), never to the maker's server: the
// addresses are set here, before the service configuration reads them at
// start-up, unless the environment already names others. Child processes
// (the executable under test) inherit them. Tests that want an answer start
// the reference server and point a child process at it.
//
// The sandbox ad networks start without fill, so that no ad comes up in a
// test that did not ask for one; the ad tests switch fill on
// (SandboxAdHabits::fill, `sdk NETWORK fill on`).
#include <cstdlib>

namespace {

struct LocalAdsEnvironment {
  LocalAdsEnvironment() {
    setenv("ZENTHAROX_ADS_ENDPOINT", "http://127.0.0.1:9/mobilegames/datagames/selectgamecontrollerv2.php", 0);
    setenv("ZENTHAROX_IMAGE_PATH_URL", "http://127.0.0.1:9/mobilegames/datagames/imgads/", 0);
    setenv("ZENTHAROX_SANDBOX_ADS_FILL", "off", 0);
  }
};

// Before every object without a priority, so before the configuration's.
__attribute__((init_priority(101))) LocalAdsEnvironment gLocalAdsEnvironment;

}  // namespace
