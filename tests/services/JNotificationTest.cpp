/*
 * Checks which channels and local notifications the component registers, under a fixed clock so
 * that delivery times can be compared as exact text. Create places the component beside optional
 * ads data, whose flag can switch notifications off altogether. The tests then call the scheduling
 * methods and read the channels, the pending list and the IsNotificationSet preference.
 */
#include "services/JNotification.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/World.h"
#include "platform/notify/LocalNotificationService.h"
#include "promo/AdsDataHelper.h"

namespace {

// 21:30 local time, with the notification component under a stand-in ads object.
class JNotificationTest : public ::testing::Test {
protected:
  // The fixed start makes delivery times predictable and lies late enough in the evening for a
  // 24-hour reminder to cross midnight.
  JNotificationTest() {
    zx::EngineOptions options;
    options.culture = "en-US";
    options.clockStart = zx::DateTime::FromCivil(2026, 12, 23, 21, 30, 0);
    engine_ = std::make_unique<zx::Engine>(std::move(options));
  }

  // `parsedShowNotification`: the flag of parsed ads data, or none parsed.
  JNotification& Create(std::optional<bool> parsedShowNotification = std::nullopt) {
    // There are three cases: no value creates no ads data at all, while true and false create it
    // with a non-empty strFull and that flag. Both objects share one parent, and the ads data is
    // in place before the notification component is added.
    zx::World::Batch batch(engine_->world());
    zx::GameObject& ads = engine_->world().CreateObject("AdsParent");
    if (parsedShowNotification) {
      auto& adsData = engine_->world().CreateObject("AdsDataHelper", &ads).AddComponent<AdsDataHelper>();
      adsData.strFull = "parsed";
      adsData.showNotification = *parsedShowNotification;
    }
    return engine_->world().CreateObject("JNotification", &ads).AddComponent<JNotification>();
  }

  std::vector<zx::PendingNotification> Pending() { return zx::LocalNotificationService::Get()->Pending(); }

  std::unique_ptr<zx::Engine> engine_;
};

TEST_F(JNotificationTest, RegistersBothChannelsOnceAtItsFirstFrame) {
  JNotification& n = Create();
  engine_->Frame();
  ASSERT_TRUE(n.isInitialize);
  const auto& channels = zx::LocalNotificationService::Get()->Channels();
  ASSERT_EQ(channels.size(), 2u);
  EXPECT_EQ(channels[0].id, "game_reward");
  EXPECT_EQ(channels[0].name, "Rewards");
  EXPECT_EQ(channels[0].description, "Reward Notification");
  EXPECT_EQ(channels[1].id, "game_engagement");
  EXPECT_EQ(channels[1].name, "Default");
  EXPECT_EQ(channels[1].description, "Default Notification");
  EXPECT_TRUE(channels[1].showBadge && channels[1].vibrate && !channels[1].lights && channels[1].headsUp);
  // Initialising again must not register the channels a second time; the count stays at 2.
  n.InitializeNotification();
  EXPECT_EQ(zx::LocalNotificationService::Get()->Channels().size(), 2u);
}

TEST_F(JNotificationTest, TheRewardReminderIsDueAtTheSameTimeNextDay) {
  JNotification& n = Create();
  engine_->Frame();
  n.SetNotification(24, 0, 0, "Today Reward", "Today Reward is available Tap to play and claim", "game_reward");
  // 90 minutes are not limited to 59: 21:30:00 plus 1:30:05 gives 23:00:05 on the same day.
  n.SetNotification(0, 90, 5, "Later", "body", "");  // an empty channel is the reward channel
  const auto pending = Pending();
  ASSERT_EQ(pending.size(), 2u);
  // Pending is ordered by delivery time, not by the order of the calls: "Later" was scheduled
  // second but is due first.
  EXPECT_EQ(pending[0].title, "Later");
  EXPECT_EQ(pending[0].deliveryTime.ToIso(), "2026-12-23T23:00:05");
  EXPECT_EQ(pending[0].group, "game_reward");
  // 24 hours after 21:30 on the 23rd is 21:30 on the 24th.
  EXPECT_EQ(pending[1].deliveryTime.ToIso(), "2026-12-24T21:30:00");
  EXPECT_EQ(pending[1].body, "Today Reward is available Tap to play and claim");
  EXPECT_FALSE(pending[1].reschedule);
  EXPECT_FALSE(pending[1].badgeNumber.has_value());
}

TEST_F(JNotificationTest, TheEngagementPairComesOnceUntilTheFlagIsReset) {
  JNotification& n = Create();
  n.SetEngagementNotification();
  // The first call set the preference to 1, so this one adds nothing and the pair stays at two.
  n.SetEngagementNotification();
  ASSERT_EQ(Pending().size(), 2u);
  EXPECT_EQ(zx::Prefs::GetInt("IsNotificationSet"), 1);
  EXPECT_EQ(Pending()[0].title, "More Levels!");
  // One hour after the fixed start of 21:30.
  EXPECT_EQ(Pending()[0].deliveryTime.ToIso(), "2026-12-23T22:30:00");
  EXPECT_EQ(Pending()[1].title, "Get More Reward!");
  EXPECT_EQ(Pending()[1].group, "game_engagement");
  zx::Prefs::SetInt("IsNotificationSet", 0);  // as a daily-reward claim does
  n.SetEngagementNotification();
  // Resetting the flag does not cancel the earlier pair, so two old and two new notifications are
  // pending.
  EXPECT_EQ(Pending().size(), 4u);
}

TEST_F(JNotificationTest, AdsDataThatSwitchesNotificationsOffLeavesNothingRegisteredOrScheduled) {
  JNotification& n = Create(false);
  engine_->Frame();
  n.SetNotification(24, 0, 0, "Today Reward", "x", "game_reward");
  n.SetEngagementNotification();
  EXPECT_FALSE(n.isInitialize);
  EXPECT_TRUE(zx::LocalNotificationService::Get()->Channels().empty());
  EXPECT_TRUE(Pending().empty());
  // The refused call must not use up the flag; at 1 it would block the pair even after
  // notifications were switched on.
  EXPECT_EQ(zx::Prefs::GetInt("IsNotificationSet"), 0);
}

TEST_F(JNotificationTest, AdsDataThatSwitchesThemOnSchedules) {
  JNotification& n = Create(true);
  engine_->Frame();
  n.SetNotification(1, 0, 0, "Soon", "x", "game_reward");
  EXPECT_TRUE(n.isInitialize);
  // Shows that parsed ads data alone does not block scheduling; only a false flag does.
  EXPECT_EQ(Pending().size(), 1u);
}

}  // namespace
