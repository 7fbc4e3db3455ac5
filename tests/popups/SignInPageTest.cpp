// The sign-in scene as the player meets it: privacy on the first run, then
// sign-in or guest, then the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Records.h"
#include "platform/driver/Driver.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "services/JAds.h"

namespace {

// Each call makes an engine with a new preference store in memory, so no acceptance from an
// earlier test or run can be found in it.
std::unique_ptr<zx::Engine> MakeEngine() {
  zx::EngineOptions options;
  options.prefs = std::make_unique<zx::MemoryPreferenceStore>();
  return std::make_unique<zx::Engine>(std::move(options));
}

class SignInScene : public ::testing::Test {
protected:
  SignInScene() : driver_(MakeEngine) {}

  // Steps run in order against one driver. A wrong reply is reported with its command and the rest
  // still run, so after a failure the first message is the one to look at.
  void Expect(std::initializer_list<std::pair<const char*, const char*>> steps) {
    for (const auto& [line, reply] : steps) EXPECT_EQ(driver_.Execute(line), reply) << line;
  }

  zx::Driver driver_;
};

// Nothing is stored under IsPrivacyAccept at first, and that absence is what brings up the privacy
// page. Pressing accept both stores the text and switches pages without reloading the scene.
TEST_F(SignInScene, TheFirstRunShowsThePrivacyPageUntilAccepted) {
  Expect({
      {"load SignInPage", "null"},
      {"get SignInPage privacyPage", "true"},
      {"get SignInPage signInPage", "false"},
      {"get SignInPage loadingObj", "false"},
      {"press AcceptButton", "null"},
      {"pref IsPrivacyAccept", "\"true\""},
      {"get SignInPage privacyPage", "false"},
      {"get SignInPage signInPage", "true"},
      // A later start of the scene goes straight to the sign-in choice.
      {"load SignInPage", "null"},
      {"get SignInPage privacyPage", "false"},
      {"get SignInPage signInPage", "true"},
  });
}

// Other texts and values of the wrong kind under the key show the privacy page again.
TEST(SignInSceneStoredAcceptance, OnlyTheExactTextTrueSkipsThePrivacyPage) {
  // These differ from the accepted text in case, by a trailing space, by a leading null character
  // or by being a number. The doubled backslash passes the escape on to the driver, which decodes
  // it.
  const char* const stored[] = {"setpref string IsPrivacyAccept True", "setpref string IsPrivacyAccept \"true \"",
                                "setpref string IsPrivacyAccept \"\\u0000garbage\"", "setpref int IsPrivacyAccept 1",
                                "setpref float IsPrivacyAccept 1"};
  for (const char* line : stored) {
    // A new driver for each value is needed because accepting stores "true", which would hide the
    // privacy page from the next case.
    zx::Driver driver(MakeEngine);
    EXPECT_EQ(driver.Execute(line), "null") << line;
    EXPECT_EQ(driver.Execute("load SignInPage"), "null") << line;
    EXPECT_EQ(driver.Execute("get SignInPage privacyPage"), "true") << line;
    EXPECT_EQ(driver.Execute("press AcceptButton"), "null") << line;
    EXPECT_EQ(driver.Execute("pref IsPrivacyAccept"), "\"true\"") << line << ": accepting writes the text again";
  }
}

TEST_F(SignInScene, AGuestGoesToTheMenuBehindTheLoadingIndicator) {
  // The loading indicator is checked before the frame is run, since the change to the menu takes
  // effect during the next frame.
  Expect({
      {"setpref string IsPrivacyAccept true", "null"},
      {"load SignInPage", "null"},
      {"press GuestButton", "null"},
      {"get SignInPage loadingObj", "true"},
      {"get SignInPage signInPage", "false"},
      {"frames 1", "null"},
      {"scene", "\"Menu\""},
  });
}

TEST_F(SignInScene, SignInOnlyStartsTheSignInAndItsSuccessGoesToTheMenu) {
  // The frame after pressing the button shows that the press alone does not leave the scene. The
  // sign-in's success is then played by calling its callback by hand, and the menu follows one
  // frame later.
  Expect({
      {"launch", "null"},
      {"frames 1", "null"},
      {"setpref string IsPrivacyAccept true", "null"},
      {"load SignInPage", "null"},
      {"press SignInButton", "null"},
      {"frames 1", "null"},
      {"scene", "\"SignInPage\""},
      {"get SignInPage signInPage", "true"},
      {"call JAllCalls CallBackSignInGoogle", "null"},
      {"get SignInPage loadingObj", "true"},
      {"frames 1", "null"},
      {"scene", "\"Menu\""},
  });
}

TEST_F(SignInScene, ThePrivacyButtonsOpenTheMakersPages) {
  Expect({{"load SignInPage", "null"}, {"press PrivacyPolicyButton", "null"}, {"press TermsOfUseButton", "null"}});
  // Comparing the whole list checks the order of the two pages and also that no other page was
  // opened.
  EXPECT_EQ(zx::Records::Recent("url"), (std::vector<std::string>{JAds::privacyPolicyUrl, JAds::termsOfUseUrl}));
}

TEST_F(SignInScene, CloseQuitsTheGame) {
  Expect({{"setpref string IsPrivacyAccept true", "null"}, {"load SignInPage", "null"}, {"press CloseButton", "null"}});
  // Quitting is a request that the engine records, so it can still be asked about afterwards.
  EXPECT_TRUE(driver_.engine()->QuitRequested());
}

}  // namespace
