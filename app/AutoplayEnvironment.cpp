// The bot plays offline: unless the environment names other addresses, its
// ads-data request and promo pictures go to a closed port of this machine, so
// the game takes the ads text it ships with, as it does without a network.
// The service configuration reads these addresses while the program's
// statics are made, before main() sees the command line; so this looks at
// the command line itself, earlier still.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

bool RunsAutoplay() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  const std::string line((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t first = line.find('\0');
  return first != std::string::npos && line.compare(first + 1, 8, "autoplay") == 0 &&
         (line.size() == first + 9 || line[first + 9] == '\0');
}

struct AutoplayEnvironment {
  AutoplayEnvironment() {
    if (!RunsAutoplay()) return;
    setenv("ZENTHAROX_ADS_ENDPOINT", "http://127.0.0.1:9/mobilegames/datagames/selectgamecontrollerv2.php", 0);
    setenv("ZENTHAROX_IMAGE_PATH_URL", "http://127.0.0.1:9/mobilegames/datagames/imgads/", 0);
  }
};

// Before every object without a priority, so before the configuration's.
__attribute__((init_priority(101))) AutoplayEnvironment gAutoplayEnvironment;

}  // namespace
