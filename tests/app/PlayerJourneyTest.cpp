// A new player's first minutes through the executable's driver: splash,
// privacy and sign-in pages, the daily reward, the menu pages and the start
// of a level.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/DriveScript.h"

namespace zx::apptest {
namespace {

TEST(PlayerJourney, FromAnEmptyStoreToTheFirstLevel) {
  const testsupport::DriveSteps steps = {
      {"launch", "null"},
      {"advance 4.2", "null"},
      {"scene", "\"SignInPage\""},
      {"press AcceptButton", "null"},
      {"press GuestButton", "null"},
      {"advance 0.5", "null"},
      {"scene", "\"Menu\""},
      {"advance 1.5", "null"},
      {"get Menu currentPage", "\"\""},  // the intro waits for the due reward
      {"press Day1Button", "null"},
      {"call GameData GetCoins", "100"},
      {"pref GameDay", "2"},
      {"pref DailyReward", "\"12/24/2026 9:30:06 PM\""},
      {"advance 3", "null"},
      {"get Menu currentPage", "\"Menu\""},
      // The back key shows the exit page, and hides it again.
      {"key press escape", "null"},
      {"frames 1", "null"},
      {"get Menu exitGamePage", "true"},
      {"count ad exitpage", "1"},
      {"key press escape", "null"},
      {"frames 1", "null"},
      {"get Menu exitGamePage", "false"},
      {"count ad hideall", "1"},
      {"press StartButton", "null"},
      {"advance 1.2", "null"},
      {"get Menu currentPage", "\"MapSelectionPage\""},
      {"press Map1Button", "null"},
      {"advance 1.2", "null"},
      {"get Menu currentPage", "\"LevelSelectionPage\""},
      {"press Level1Button", "null"},
      {"advance 1.2", "null"},
      {"get Menu currentPage", "\"PlayerSelectionPage\""},
      // Back one page, then the store over the level list and back to it.
      {"press HeroBackButton", "null"},
      {"advance 1.2", "null"},
      {"get Menu currentPage", "\"LevelSelectionPage\""},
      {"press AddCoinsButton", "null"},
      {"advance 1.2", "null"},
      {"get Menu isInStorePage", "true"},
      {"get Menu currentPage", "\"LevelSelectionPage\""},
      {"press StoreBackButton", "null"},
      {"advance 1.2", "null"},
      {"get Menu isInStorePage", "false"},
      {"press Level1Button", "null"},
      {"advance 1.2", "null"},
      {"get Menu currentPage", "\"PlayerSelectionPage\""},
      {"press PlayButton", "null"},
      {"pref Mode", "1"},
      {"pref Level", "1"},
      {"pref CurrentPlayerNo", "1"},
      {"advance 2.9", "null"},
      {"scene", "\"Menu\""},  // the loading page shows for 3 seconds
      {"advance 0.2", "null"},
      {"scene", "\"InGame\""},
  };
  testsupport::ExpectDriveReplies(steps);
}

}  // namespace
}  // namespace zx::apptest
