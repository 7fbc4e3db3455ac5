// The service configuration: its values have the forms the services expect,
// it reads by name from the first moment on, and the ads-server addresses
// and the SDK key come from the environment when given.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/driver/Driver.h"
#include "services/JAds.h"
#include "services/JAdsEnvironment.h"
#include "tests/support/ChildProcess.h"

namespace {

// The names of the environment variables that override the configuration. They are repeated here
// as text, so renaming one in the game without changing it here makes the override test fail.
constexpr const char* kAdsEndpoint = "ZENTHAROX_ADS_ENDPOINT";
constexpr const char* kImagePath = "ZENTHAROX_IMAGE_PATH_URL";
constexpr const char* kAppLovinKey = "ZENTHAROX_APPLOVIN_KEY";
// Handed to the child process as the variables to remove, so a new override has to be added here
// too, or the built-in test would see the value of the surrounding run.
const std::vector<std::string> kConfigVariables = {kAdsEndpoint, kImagePath, kAppLovinKey};

// regex_match must cover the whole text, so the patterns need no anchors and an extra space or
// line end makes a value fail.
bool Matches(const std::string& text, const char* pattern) { return std::regex_match(text, std::regex(pattern)); }

// Checks the form and not the exact value, so an id can be exchanged without touching the test,
// while a swapped or cut one is caught. App ids have '~' before the last ten digits and ad unit
// ids have '/', so one in the place of the other fails.
TEST(JAdsValues, HaveTheFormsTheServicesExpect) {
  struct Case {
    const char* field;
    // A reference to the configuration's own string; the table copies nothing and lives no longer
    // than the test.
    const std::string& value;
    const char* pattern;
  };
  const Case cases[] = {
      {"termsOfUseUrl", JAds::termsOfUseUrl, R"(https://[a-z0-9.-]+/termsofuse\.html)"},
      {"privacyPolicyUrl", JAds::privacyPolicyUrl, R"(https://[a-z0-9.-]+/privacy\.html)"},
      // The test run points the ads server at this machine (tests/support/LocalAdsEnvironment.cpp).
      {"imagePathUrl", JAds::imagePathUrl, R"((https://[a-z0-9.-]+|http://127\.0\.0\.1:\d+)/mobilegames/datagames/imgads/)"},
      {"moreGameUrlAndroid", JAds::moreGameUrlAndroid, R"(https://play\.google\.com/store/apps/dev\?id=\d+)"},
      {"moreGameUrlIOS", JAds::moreGameUrlIOS, R"(https://apps\.apple\.com/.+)"},
      {"videoNetAndroidId", JAds::videoNetAndroidId, R"(\d{7})"},
      {"videoNetIOSId", JAds::videoNetIOSId, R"(\d{7})"},
      {"xmlUrlAndroid", JAds::xmlUrlAndroid,
       R"((https://[a-z0-9.-]+|http://127\.0\.0\.1:\d+)/mobilegames/datagames/selectgamecontrollerv2\.php)"},
      {"googleAndroidAppId", JAds::googleAndroidAppId, R"(ca-app-pub-\d{16}~\d{10})"},
      {"googleAndroidInterestitialId", JAds::googleAndroidInterestitialId, R"(ca-app-pub-\d{16}/\d{10})"},
      {"googleAndroidvideoId", JAds::googleAndroidvideoId, R"(ca-app-pub-\d{16}/\d{10})"},
      {"googleAndroidRewardedVideoId", JAds::googleAndroidRewardedVideoId, R"(ca-app-pub-\d{16}/\d{10})"},
      {"googleAndroidBannerId", JAds::googleAndroidBannerId, R"(ca-app-pub-\d{16}/\d{10})"},
      {"youTubeSubUrl", JAds::youTubeSubUrl, R"(https://www\.youtube\.com/channel/[A-Za-z0-9_-]+)"},
      {"facebookPage", JAds::facebookPage, R"(https://www\.facebook\.com/.+)"},
      {"appId", JAds::appId, "zentharox"},
      {"googleLeaderBoardAndroidID", JAds::googleLeaderBoardAndroidID, R"([A-Za-z0-9_-]{18})"},
      {"iOSLeaderBoardAndroidID", JAds::iOSLeaderBoardAndroidID, R"([a-z]+)"},
      {"googleIOSAppId", JAds::googleIOSAppId, R"(ca-app-pub-\d{16}~\d{10})"},
      {"googleIOSBannerId", JAds::googleIOSBannerId, R"(ca-app-pub-\d{16}/\d{10})"},
      {"googleIOSInterestitialId", JAds::googleIOSInterestitialId, R"(ca-app-pub-\d{16}/\d{10})"},
      {"googleIOSRewardedVideoId", JAds::googleIOSRewardedVideoId, R"(ca-app-pub-\d{16}/\d{10})"},
      {"googleIOSInterestitialVideoId", JAds::googleIOSInterestitialVideoId, R"(ca-app-pub-\d{16}/\d{10})"},
  };
  for (const Case& c : cases) EXPECT_TRUE(Matches(c.value, c.pattern)) << c.field << " = " << c.value;
}

TEST(JAdsValues, OneWebSiteAndOnePublisherForEverything) {
  // Cutting at the last slash leaves the scheme and host, to which the privacy page's name is
  // added for the comparison.
  const std::string site = JAds::termsOfUseUrl.substr(0, JAds::termsOfUseUrl.rfind('/'));
  EXPECT_EQ(JAds::privacyPolicyUrl, site + "/privacy.html");
  EXPECT_EQ(JAds::videoNetAndroidId, JAds::videoNetIOSId);
  // The publisher is the part before '~' in the app id and before '/' in an ad unit id. Android
  // and iOS units are compared with the same one, so a unit from another account fails even though
  // its form is right.
  const std::string publisher = JAds::googleAndroidAppId.substr(0, JAds::googleAndroidAppId.find('~'));
  for (const std::string* unit : {&JAds::googleAndroidInterestitialId, &JAds::googleAndroidvideoId,
                                  &JAds::googleAndroidRewardedVideoId, &JAds::googleAndroidBannerId,
                                  &JAds::googleIOSBannerId, &JAds::googleIOSInterestitialId,
                                  &JAds::googleIOSRewardedVideoId, &JAds::googleIOSInterestitialVideoId})
    EXPECT_EQ(unit->substr(0, unit->find('/')), publisher) << *unit;
}

TEST(JAdsValues, FiveAchievementsInTheLeaderboardsFamily) {
  ASSERT_EQ(JAds::googleAchievementIDs.size(), 5u);
  ASSERT_EQ(JAds::iOSAchievementIDs.size(), 5u);
  // An id has 18 characters and the first 16 are shared with the leaderboard, so the achievements
  // differ from it in the last two alone. The check inside the loop catches the leaderboard's own
  // id pasted in as an achievement.
  const std::string family = JAds::googleLeaderBoardAndroidID.substr(0, 16);
  for (const std::string& id : JAds::googleAchievementIDs) {
    EXPECT_EQ(id.size(), 18u) << id;
    EXPECT_EQ(id.substr(0, 16), family) << id;
    EXPECT_NE(id, JAds::googleLeaderBoardAndroidID);
  }
  for (const std::string& id : JAds::iOSAchievementIDs) EXPECT_TRUE(Matches(id, "[a-z]+")) << id;
}

// Before any engine or scene exists.
TEST(JAdsByName, FieldsReadByNameWithoutAnEngine) {
  // The driver is given a way to make an engine, not an engine, and no launch command is sent
  // before the reads below.
  zx::Driver driver([] { return std::make_unique<zx::Engine>(); });
  // Replies are written as JSON, so a text comes back with its quotes and a list starts with a
  // bracket.
  EXPECT_EQ(driver.Execute("get JAds appId"), "\"zentharox\"");
  EXPECT_EQ(driver.Execute("get JAds termsOfUseUrl"), "\"" + JAds::termsOfUseUrl + "\"");
  EXPECT_EQ(driver.Execute("get JAds googleAchievementIDs").front(), '[');
  EXPECT_NE(driver.Execute("set JAds appId other").find("read-only"), std::string::npos)
      << "nothing writes the configuration";
}

// Sets a variable for one scope.
class ScopedVariable {
public:
  // The old value is copied before the change, because the pointer from getenv may no longer be
  // valid after setenv or unsetenv. A null value removes the variable for the scope.
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old, hadOld_ = true;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  // Puts back what was there before, so later tests in this process see the environment they would
  // have seen without this one.
  ~ScopedVariable() {
    if (hadOld_) setenv(name_, old_.c_str(), 1);
    else unsetenv(name_);
  }

private:
  // Kept as a pointer, so the name must outlive this object; the callers pass literals and
  // constants.
  const char* name_;
  std::string old_;
  // Tells a variable that was set to an empty text from one that was not set, which old_ alone
  // could not do.
  bool hadOld_ = false;
};

// Unset, empty and blank values all give the built-in one. Other values lose the white space
// around them, and Folder() also adds a closing slash when there is none: "/pictures" becomes
// "/pictures/", while "/img/" stays as it is.
TEST(JAdsEnvironmentRead, UsesAGivenValueAndKeepsTheBuiltInOtherwise) {
  struct Case {
    const char* value;  // null: unset
    const char* text;
    const char* folder;
  };
  const Case cases[] = {
      {nullptr, "built-in", "https://a/img/"},
      {"", "built-in", "https://a/img/"},
      {" \t\n", "built-in", "https://a/img/"},
      {"http://localhost:8080/ads.php", "http://localhost:8080/ads.php", "http://localhost:8080/ads.php/"},
      {"  http://127.0.0.1/img/\n", "http://127.0.0.1/img/", "http://127.0.0.1/img/"},
      {"http://dev/pictures", "http://dev/pictures", "http://dev/pictures/"},
  };
  for (const Case& c : cases) {
    // Made anew in each round and undone at its end, so no row sees the value of the one before.
    ScopedVariable variable("ZENTHAROX_TEST_SETTING", c.value);
    const std::string shown = c.value ? c.value : "(unset)";
    EXPECT_EQ(JAdsEnvironment::Text("ZENTHAROX_TEST_SETTING", "built-in"), c.text) << shown;
    EXPECT_EQ(JAdsEnvironment::Folder("ZENTHAROX_TEST_SETTING", "https://a/img/"), c.folder) << shown;
  }
  ScopedVariable unset("ZENTHAROX_TEST_SETTING", nullptr);
  EXPECT_EQ(JAdsEnvironment::Text("ZENTHAROX_TEST_SETTING"), "") << "no built-in value: empty";
}

// The configuration is read once per process, so the overrides are seen by a
// fresh game process.
std::vector<std::string> ConfigurationSeenByAGame(const std::vector<std::string>& unset) {
  // The commands go in as the input of the game's drive mode, and one reply line is expected for
  // each, in the same order. The variables named in unset are taken out of the child's
  // environment; the others are inherited, which is how the overrides get there.
  const auto run = zx::testsupport::ChildProcess::Run(
      ZX_EXECUTABLE, {"drive", "--memory-prefs"},
      "get JAds xmlUrlAndroid\nget JAds imagePathUrl\nget JAds applovinID\nget JAds appId\n", unset);
  // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a function
  // that returns one. The child's error output is shown when it fails.
  EXPECT_EQ(run.status, 0) << run.err;
  std::vector<std::string> lines;
  std::istringstream in(run.out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(JAdsEnvironmentRead, AGameProcessTakesTheOverrides) {
  // A made-up key of one repeated letter, long enough to show that it comes through uncut.
  const std::string key(86, 'k');
  ScopedVariable endpoint(kAdsEndpoint, "http://127.0.0.1:8099/select.php");
  // Given without a closing slash on purpose: the expected reply ends in "/img/", which shows that
  // the image path is read as a folder and the endpoint as plain text.
  ScopedVariable images(kImagePath, "http://127.0.0.1:8099/img");
  ScopedVariable sdkKey(kAppLovinKey, key.c_str());
  EXPECT_EQ(ConfigurationSeenByAGame({}),
            (std::vector<std::string>{"\"http://127.0.0.1:8099/select.php\"", "\"http://127.0.0.1:8099/img/\"",
                                      "\"" + key + "\"", "\"zentharox\""}));
}

TEST(JAdsEnvironmentRead, WithoutOverridesAGameUsesTheBuiltInValuesAndNoKey) {
  // The test run itself points the ads server at this machine, so the variables have to be removed
  // for the built-in values to show.
  const std::vector<std::string> seen = ConfigurationSeenByAGame(kConfigVariables);
  // Stops the test here if a reply is missing, since the checks below index all four lines.
  ASSERT_EQ(seen.size(), 4u);
  // The pattern includes the reply's quotes and accepts https alone, unlike the table above, which
  // also lets the local address of the test run pass.
  EXPECT_TRUE(Matches(seen[0], R"("https://[a-z0-9.-]+/mobilegames/datagames/selectgamecontrollerv2\.php")")) << seen[0];
  EXPECT_TRUE(Matches(seen[1], R"("https://[a-z0-9.-]+/mobilegames/datagames/imgads/")")) << seen[1];
  EXPECT_EQ(seen[2], "\"\"") << "the SDK key is never built in";
  EXPECT_EQ(seen[3], "\"zentharox\"");
}

}  // namespace
