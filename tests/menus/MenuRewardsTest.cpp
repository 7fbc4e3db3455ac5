// The menu economy's sums at the edges of the 32-bit range, and the video
// tables that the level buttons and the hero page read.
#include "menus/MenuRewards.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(MenuRewards, CoinSumsStayWithinTheBalanceRange) {
  struct Case {
    int balance, amount, sum;
  };
  // Only sums that leave the int range are clamped: kMax - 10 + 500 gives kMax and kMin - 1 gives
  // kMin, while kMin + kMax fits and must be exactly -1.
  const Case cases[] = {{0, 500, 500},        {kMax - 10, 500, kMax}, {kMax, kMax, kMax},
                        {-100, 50, -50},      {kMin, -1, kMin},       {kMin, kMax, -1}};
  for (const Case& c : cases) EXPECT_EQ(MenuRewards::AddCoins(c.balance, c.amount), c.sum) << c.balance << " + " << c.amount;
}

TEST(MenuRewards, CoinVideoDoublesUpToItsCeiling) {
  struct Case {
    int paid, next;
  };
  // From 500, ten doublings reach the ceiling of 512000. 300000 would double to 600000 and is cut
  // back, kMax must not overflow on the way, and zero or a negative amount restarts at 500.
  const Case cases[] = {{500, 1000},  {1000, 2000}, {256000, 512000}, {300000, 512000},
                        {512000, 512000}, {kMax, 512000}, {0, 500}, {-8, 500}};
  for (const Case& c : cases) EXPECT_EQ(MenuRewards::NextCoinVideo(c.paid), c.next) << c.paid;
}

TEST(MenuRewards, VideoTables) {
  const auto players = MenuRewards::PlayerVideoTable();
  ASSERT_EQ(players.size(), 18u);
  EXPECT_EQ(players[0], 0);
  EXPECT_EQ(players[1], 0);
  EXPECT_EQ(players[2], 5);
  for (std::size_t n = 3; n < players.size(); ++n) EXPECT_EQ(players[n], 10) << n;

  const auto levels = MenuRewards::DefaultLevelVideoTable();
  ASSERT_EQ(levels.size(), 21u);
  EXPECT_EQ(levels[0], 0);
  EXPECT_EQ(levels[1], 0);
  // Levels 2 to 9 cost as many videos as their number; from 10 to 20 the price stays at 10.
  for (std::size_t n = 2; n <= 9; ++n) EXPECT_EQ(levels[n], static_cast<int>(n)) << n;
  for (std::size_t n = 10; n < levels.size(); ++n) EXPECT_EQ(levels[n], 10) << n;
}

}  // namespace
