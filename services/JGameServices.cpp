/*
 * Signs the player in and passes scores and achievements to the platform's game services. The
 * first SignIn configures the client and calls itself again after a delay; the second pass
 * authenticates, and the answer lands in ProcessAuthentication, which loads the achievements and
 * notifies JAllCalls. Reporting methods check the connection first and do nothing without it.
 * Configuration copies the achievement and leaderboard ids from JAds, so these must be filled in
 * before the first SignIn.
 */
#include "services/JGameServices.h"

#include "platform/core/ClassDB.h"
#include "platform/core/Log.h"
#include "platform/gameservices/GameServices.h"
#include "services/JAds.h"
#include "services/JAllCalls.h"

namespace {

// What each milestone is called on the achievements panel, in milestone order.
const std::vector<std::pair<std::string, std::string>> kAchievementTitles = {
    {"First Blood", "Finish level 1"},        {"Back for More", "Finish level 2"},
    {"Street Brawler", "Finish level 5"},     {"Block Boss", "Finish level 10"},
    {"King of the Streets", "Finish level 15"}};

}  // namespace

zx::Ref<JGameServices> JGameServices::instance;

void JGameServices::Awake() { instance = this; }

// The flag is set before the delayed call is queued, so that call skips configuration and goes on
// to authenticate. Setting it later, inside the delayed pass, would make SignIn configure and
// reschedule itself without end.
void JGameServices::SignIn() {
  if (!isInitialize) {
    isInitialize = true;
    Configure();
    Invoke("SignIn", kSignInDelay);
    return;
  }
  // The callback keeps a handle instead of a raw pointer and tests it, because the answer may
  // arrive after this component is gone.
  const zx::Ref<JGameServices> self(this);
  zx::GameServices::Authenticate([self](bool success) {
    if (self) self->ProcessAuthentication(success);
  });
}

void JGameServices::Configure() {
  zx::GameServices::ClientConfig config;
  config.requestEmail = true;
  config.requestServerAuthCode = true;
  config.forceRefreshAuthCode = false;
  config.requestIdToken = true;
  zx::GameServices::Initialize(config);
  zx::GameServices::SetDebugLog(true);
  zx::GameServices::Activate();
  std::vector<zx::GameServices::AchievementInfo> achievements;
  // Ids and titles are paired by position. With seven ids, the first five take the titles above
  // and the last two become "Milestone" with an empty description, so a longer id list never reads
  // past the titles.
  for (std::size_t i = 0; i < JAds::googleAchievementIDs.size(); ++i) {
    const auto& [title, description] =
        i < kAchievementTitles.size() ? kAchievementTitles[i] : std::pair<std::string, std::string>{"Milestone", ""};
    achievements.push_back({JAds::googleAchievementIDs[i], title, description});
  }
  zx::GameServices::DefineAchievements(std::move(achievements));
  zx::GameServices::DefineLeaderboard(JAds::googleLeaderBoardAndroidID, "Best Scores");
}

bool JGameServices::IsConnected() { return zx::GameServices::IsAuthenticated(); }

void JGameServices::SubmitScore(int _score) {
  if (!IsConnected()) return;
  zx::GameServices::ReportScore(_score, JAds::googleLeaderBoardAndroidID, nullptr);
}

// Milestones count from 1 while the id list counts from 0: with five ids, milestone 5 reads
// element 4, and 0 or 6 is ignored. The size is converted to int so that a negative index compares
// correctly.
void JGameServices::UnlockAchivements(int Ach_Index) {
  const int count = static_cast<int>(JAds::googleAchievementIDs.size());
  if (!IsConnected() || Ach_Index < 1 || Ach_Index > count) return;
  zx::GameServices::ReportProgress(JAds::googleAchievementIDs[static_cast<std::size_t>(Ach_Index - 1)], 100, nullptr);
}

void JGameServices::ShowLeaderBoard() { zx::GameServices::ShowLeaderboardUI(); }
void JGameServices::ShowAchivements() { zx::GameServices::ShowAchievementsUI(); }

// A failed sign-in ends here with a log line, and no page is told. After a success the page
// callback does not depend on what the achievement load returns; that count is only logged.
void JGameServices::ProcessAuthentication(bool success) {
  if (!success) {
    zx::Log::Write("Failed to authenticate");
    return;
  }
  zx::Log::Write("Authenticated, checking achievements");
  const zx::Ref<JGameServices> self(this);
  zx::GameServices::LoadAchievements([self](const std::vector<zx::GameServices::Achievement>& achievements) {
    if (self) self->ProcessLoadedAchievements(static_cast<int>(achievements.size()));
  });
  // A page that waits for the outcome hears it now (a page already gone is skipped).
  if (JAllCalls::instance) JAllCalls::instance->CallBackSignInGoogle();
}

void JGameServices::ProcessLoadedAchievements(int count) {
  if (count == 0) zx::Log::Write("Error: no achievements found");
  else zx::Log::Write("Got " + std::to_string(count) + " achievements");
}

ZX_REGISTER(JGameServices) {
  ZX_INSTANCE(JGameServices);
  ZX_FIELD(JGameServices, isInitialize);
  ZX_FIELD(JGameServices, PlusUrl);
  ZX_METHOD(JGameServices, SignIn);
  ZX_METHOD(JGameServices, IsConnected);
  ZX_METHOD(JGameServices, SubmitScore);
  ZX_METHOD(JGameServices, UnlockAchivements);
  ZX_METHOD(JGameServices, ShowLeaderBoard);
  ZX_METHOD(JGameServices, ShowAchivements);
  ZX_METHOD(JGameServices, ProcessAuthentication);
  ZX_METHOD(JGameServices, ProcessLoadedAchievements);
  ZX_METHOD(JGameServices, SignOut);
  ZX_METHOD(JGameServices, ResetAllAchivements);
  ZX_METHOD(JGameServices, ShowGPlus);
  ZX_METHOD(JGameServices, HideGplus);
  ZX_METHOD(JGameServices, SetGPlus);
  ZX_METHOD(JGameServices, SignInInteractivity);
}
