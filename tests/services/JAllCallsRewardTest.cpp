// The pay-on-return social rewards, driven as a player would: leave for a
// share sheet or the channel page, lose focus, stay away some seconds of game
// time, come back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Records.h"
#include "platform/driver/Driver.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/share/ShareSheet.h"
#include "services/JAds.h"

namespace {

// These are operation names as the driver takes them after "call JAllCalls", so they must match
// the registered methods letter for letter.
constexpr const char* kGroupShare = "WhatsAppGroupShareToGetCoins";
constexpr const char* kNormalShare = "WhatsAppNormalShareToGetCoins";
constexpr const char* kSubscribeClick = "OnYoutubeSubscribeClick";
constexpr const char* kSubscribeBy = "OnYoutubeSubscribeBy";
constexpr double kQuick = 1;  // seconds away: sooner than 3
// Well past the limit of 3, so frame steps during the advance cannot turn it into a quick return.
constexpr double kLong = 5;

// Shared by the group and the normal share: a quick return from either shows this text.
constexpr const char* kShareTryAgain = "Must Share With Group, Try Again";
constexpr const char* kGroupPaid = "Successfully Rewarded 1000 Coins";
constexpr const char* kNormalPaid = "Successfully Rewarded 200 Coins";
constexpr const char* kSubscribeTryAgain = "Must subscribe to channel, Try Again";
constexpr const char* kSubscribePaid = "You just rewarded 1,000 coins for subscribing our channel";

// Keeps preferences in memory, so coins and flags from one run cannot leak into the next or onto
// disk. The culture is fixed so that results do not follow the settings of the machine.
std::unique_ptr<zx::Engine> MakeEngine() {
  zx::EngineOptions options;
  options.prefs = std::make_unique<zx::MemoryPreferenceStore>();
  options.culture = "en-US";
  return std::make_unique<zx::Engine>(std::move(options));
}

// A run of the game from its first scene, with the persistent facade.
class RewardRun {
public:
  RewardRun() : driver_(MakeEngine) {
    Expect("launch", "null");
    Expect("frames 1", "null");  // the splash keeps the ads object alive from its first frame
  }

  std::string Reply(const std::string& line) { return driver_.Execute(line); }
  void Expect(const std::string& line, const std::string& reply) { EXPECT_EQ(Reply(line), reply) << line; }
  // std::stod throws when the reply is not a number, so an error reply fails the test instead of
  // passing as zero. Coins relies on std::stoi in the same way.
  double Number(const std::string& line) { return std::stod(Reply(line)); }
  int Coins() { return std::stoi(Reply("call GameData GetCoins")); }
  // Any reply other than "true" counts as not set, an error reply included.
  bool FlagSet(const std::string& getter) { return Reply("call JAllCalls " + getter) == "true"; }
  // Dereferences the driver's engine, which exists because the constructor has already launched
  // it.
  zx::Engine& engine() { return *driver_.engine(); }

  // Leaves the game through `operation` (none: just switches away), stays
  // away `seconds` of game time and comes back.
  void Visit(const char* operation, double seconds) {
    // The operation comes before the loss of focus because it sets the pending reward and the
    // leave time. The gain of focus at the end is where the stay is judged and the reward paid or
    // refused. A null operation lets a test finish a request it made earlier.
    if (operation) Expect(std::string("call JAllCalls ") + operation, "null");
    Expect("focus lost", "null");
    Expect("advance " + std::to_string(seconds), "null");
    Expect("focus gained", "null");
  }

private:
  zx::Driver driver_;
};

// Inherits a launched run, so each TEST_F starts with its own driver, coins and flags.
class SocialRewards : public ::testing::Test, public RewardRun {};

struct Visit {
  const char* operation;
  double seconds;
};

// The toasts are listed in the order they appear. Coins, flags and share sheets are totals after
// the last visit, not values for each visit.
struct RewardCase {
  const char* name;
  const char* presetFlag;  // setter run with "true" before the visits, or null
  std::vector<Visit> visits;
  std::vector<std::string> toasts;
  int coinsGained;
  bool groupFlag, normalFlag, subscribedFlag;
  int shareSheets;
};

// Two quick group shares show the rule: the first return, after 1 second, toasts "try again" and
// pays nothing; the second pays 1000 and sets the flag. One quick group share and one quick normal
// share pay nothing, since each has its own counter. Subscribing differs: a second quick return
// sets the flag but gives no coins. A share that was already rewarded opens no sheet at all.
const RewardCase kRewardCases[] = {
    {"no pending reward", nullptr, {{nullptr, kLong}}, {}, 0, false, false, false, 0},
    {"group share already rewarded", "SetIsWhatsAppGroupCreditGet", {{kGroupShare, kLong}},
     {"Already Rewarded for sharing"}, 0, true, false, false, 0},
    {"normal share already rewarded", "SetIsWhatsAppNormalCreditGet", {{kNormalShare, kLong}},
     {"Already Rewarded for sharing"}, 0, false, true, false, 0},
    {"group share, long return", nullptr, {{kGroupShare, kLong}}, {kGroupPaid}, 1000, true, false, false, 1},
    {"group share, one quick return", nullptr, {{kGroupShare, kQuick}}, {kShareTryAgain}, 0, false, false, false, 1},
    {"group share, second quick return pays", nullptr, {{kGroupShare, kQuick}, {kGroupShare, kQuick}},
     {kShareTryAgain, kGroupPaid}, 1000, true, false, false, 2},
    {"group share, long return after a quick one", nullptr, {{kGroupShare, kQuick}, {kGroupShare, kLong}},
     {kShareTryAgain, kGroupPaid}, 1000, true, false, false, 2},
    {"normal share, long return", nullptr, {{kNormalShare, kLong}}, {kNormalPaid}, 200, false, true, false, 1},
    {"normal share, second quick return pays", nullptr, {{kNormalShare, kQuick}, {kNormalShare, kQuick}},
     {kShareTryAgain, kNormalPaid}, 200, false, true, false, 2},
    {"the share counters are separate", nullptr, {{kGroupShare, kQuick}, {kNormalShare, kQuick}},
     {kShareTryAgain, kShareTryAgain}, 0, false, false, false, 2},
    {"subscribe, long return", nullptr, {{kSubscribeClick, kLong}}, {kSubscribePaid}, 1000, false, false, true, 0},
    {"subscribe by, long return", nullptr, {{kSubscribeBy, kLong}}, {kSubscribePaid}, 1000, false, false, true, 0},
    {"subscribe, one quick return", nullptr, {{kSubscribeClick, kQuick}}, {kSubscribeTryAgain}, 0, false, false,
     false, 0},
    {"subscribe, two quick returns give up without coins", nullptr,
     {{kSubscribeClick, kQuick}, {kSubscribeBy, kQuick}}, {kSubscribeTryAgain, kSubscribeTryAgain}, 0, false, false,
     true, 0},
    {"subscribe, long return after a quick one", nullptr, {{kSubscribeClick, kQuick}, {kSubscribeClick, kLong}},
     {kSubscribeTryAgain, kSubscribePaid}, 1000, false, false, true, 0},
};

TEST(SocialRewardsTable, PayOnReturnAsTheReturnAndTheCountersSay) {
  for (const RewardCase& c : kRewardCases) {
    SCOPED_TRACE(c.name);
    RewardRun run;  // each case in a fresh run: counters and flags start clear
    if (c.presetFlag) run.Expect(std::string("call JAllCalls ") + c.presetFlag + " true", "null");
    // Drops whatever the launch recorded, so the toasts and sheets checked below come from the
    // visits alone.
    zx::Records::Clear();
    // Payments are measured as a difference, so the check does not depend on how many coins a new
    // player starts with.
    const int before = run.Coins();
    for (const Visit& visit : c.visits) run.Visit(visit.operation, visit.seconds);
    // The share sheet's own "copied" toast is not the facade's.
    std::vector<std::string> toasts = zx::Records::Recent("toast");
    std::erase(toasts, std::string(zx::ShareSheet::kCopiedToast));
    EXPECT_EQ(toasts, c.toasts);
    EXPECT_EQ(run.Coins() - before, c.coinsGained);
    EXPECT_EQ(run.FlagSet("IsWhatsAppGroupCreditGet"), c.groupFlag);
    EXPECT_EQ(run.FlagSet("IsWhatsAppNormalCreditGet"), c.normalFlag);
    EXPECT_EQ(run.FlagSet("IsSubscribeChannel"), c.subscribedFlag);
    EXPECT_EQ(zx::Records::Count("share", "sheet"), c.shareSheets);
    EXPECT_EQ(run.Reply("get JAllCalls freeCreditType"), "\"\"") << "every focus gain clears the pending reward";
  }
}

TEST_F(SocialRewards, LosingFocusKeepsThePendingRewardAndTheNextGainClearsIt) {
  Expect("call JAllCalls WhatsAppGroupShareToGetCoins", "null");
  Expect("focus lost", "null");
  Expect("get JAllCalls freeCreditType", "\"WhatsAppGroup\"");
  Expect("advance 1", "null");
  // A second loss of focus with no gain between must change nothing: neither the pending reward
  // nor the counter.
  Expect("focus lost", "null");
  Expect("get JAllCalls freeCreditType", "\"WhatsAppGroup\"");
  Expect("focus gained", "null");
  Expect("get JAllCalls freeCreditType", "\"\"");
  // The return came after 1 second, so it counts as one quick return. The two losses added nothing
  // to it.
  Expect("get JAllCalls whatsAppGCount", "1");
}

TEST_F(SocialRewards, TheLeaveTimeIsTheGameTimeOfLeaving) {
  Expect("advance 2", "null");
  Expect("call JAllCalls OnYoutubeSubscribeClick", "null");
  const double left = Number("time");
  // Both values pass through text replies, so they are compared with a tolerance instead of
  // exactly.
  EXPECT_NEAR(Number("get JAllCalls nativeOutTime"), left, 1e-4);
  // Two seconds were advanced before the click, so a leave time taken from anything that starts at
  // the click would fall short of this.
  EXPECT_GE(left, 2.0);
  // No new operation here: the subscription requested above is still pending, and this visit
  // completes it.
  Visit(nullptr, kLong);
  EXPECT_NEAR(Number("get JAllCalls nativeOutTime"), Number("time"), 1e-4) << "a payment resets it to now";
}

TEST_F(SocialRewards, TheSubscribePagesOpenTheChannel) {
  for (const char* operation : {kSubscribeClick, kSubscribeBy}) {
    // Cleared on each pass so that the second operation is judged by its own page alone.
    zx::Records::Clear();
    Expect(std::string("call JAllCalls ") + operation, "null");
    EXPECT_EQ(zx::Records::Recent("url"), std::vector<std::string>{JAds::youTubeSubUrl}) << operation;
  }
}

TEST_F(SocialRewards, TheThirdQuickSubscribeReturnGivesUpAgain) {
  for (int i = 0; i < 3; ++i) Visit(kSubscribeClick, kQuick);
  // Three quick returns leave the counter at 1, not 3. The flag set by giving up does not stop a
  // later return from being judged, hence the third toast.
  Expect("get JAllCalls subscriptionCount", "1");
  EXPECT_EQ(zx::Records::Count("toast", kSubscribeTryAgain), 3);
}

TEST_F(SocialRewards, OverCountMarksSubscribedAndPaysNothing) {
  const int before = Coins();
  // Runs the giving-up step directly, with no pending reward or change of focus, to show that the
  // step itself sets the flag without paying.
  Expect("call JAllCalls SetSubscriptionOnOverCount", "null");
  EXPECT_TRUE(FlagSet("IsSubscribeChannel"));
  EXPECT_EQ(Coins(), before);
}

// The menu's coin label follows a subscription payment, not a share payment.
TEST_F(SocialRewards, OnlyTheSubscriptionRefreshesTheMenuCoins) {
  Expect("load Menu", "null");
  Expect("frames 1", "null");
  // Read after the menu has had a frame, so this is the label as the menu filled it on opening.
  const std::string shown = Reply("get Menu coinsText");
  // This pays 1000 coins, yet the label must stay as it was.
  Visit(kGroupShare, kLong);
  EXPECT_EQ(Reply("get Menu coinsText"), shown);
  Visit(kSubscribeClick, kLong);
  // By now both visits have paid, 2000 in all. The label is compared with the full balance, so the
  // refresh also brings in the share payment it had not shown.
  EXPECT_EQ(Reply("get Menu coinsText"), "\"" + std::to_string(Coins()) + "\"");
}

TEST_F(SocialRewards, WithoutToastsThePaymentsStillHappen) {
  Expect("call JAllCalls OnYoutubeSubscribeClick", "null");
  // Removed only after the request is pending, so the return has to pay with no component left to
  // show the toast.
  engine().world().Destroy(*engine().world().Find("AdsParent/JNotification"));
  const int before = Coins();
  Visit(nullptr, kLong);
  EXPECT_EQ(Coins() - before, 1000);
  EXPECT_TRUE(zx::Records::Recent("toast").empty());
}

}  // namespace
