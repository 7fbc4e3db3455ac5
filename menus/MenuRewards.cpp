/*
 * Holds the default tables and the sums behind the menu's prices and video rewards, keeping no
 * state of its own. Watched counts live in GameData under a key joined from kind and number, such
 * as "Level12". Reading, counting and subtracting all go through WatchedVideos, so a negative
 * stored count is treated alike by each.
 */
#include "menus/MenuRewards.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/core/Log.h"
#include "profile/GameData.h"

namespace {
constexpr int kPlayerVideoEntries = 18;
constexpr int kLevelVideoEntries = 21;
constexpr int kVideosForLaterItems = 10;
constexpr std::int64_t kMaxInt = std::numeric_limits<int>::max();

// resize keeps the given entries and fills only the added ones: {0, 0, 5} with 18 entries leaves
// indexes 3 to 17 at 10.
std::vector<int> VideoTable(std::vector<int> first, int entries) {
  first.resize(static_cast<std::size_t>(entries), kVideosForLaterItems);
  return first;
}
}  // namespace

std::vector<int> MenuRewards::DefaultPlayerPrices() {
  return {0, 0, 5000, 6500, 7000, 8500, 9000, 10000, 12000, 15000, 18000, 20000, 22000, 25000};
}

std::vector<float> MenuRewards::DefaultPowers() {
  return {0, 0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.82f, 0.85f, 0.9f, 0.95f, 0.95f};
}

std::vector<float> MenuRewards::DefaultBravery() {
  return {0, 0.55f, 0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.8f, 0.85f, 0.9f, 0.95f};
}

std::vector<float> MenuRewards::DefaultDefence() {
  return {0, 0.65f, 0.7f, 0.6f, 0.75f, 0.8f, 0.75f, 0.9f, 0.92f, 0.95f, 0.95f};
}

std::vector<int> MenuRewards::PlayerVideoTable() { return VideoTable({0, 0, 5}, kPlayerVideoEntries); }

std::vector<int> MenuRewards::DefaultLevelVideoTable() {
  return VideoTable({0, 0, 2, 3, 4, 5, 6, 7, 8, 9}, kLevelVideoEntries);
}

int MenuRewards::WatchedVideos(const std::string& kind, int n) {
  return std::max(0, GameData::GetAlreadyWatchCountOf(kind + std::to_string(n)));
}

void MenuRewards::CountWatchedVideo(const std::string& kind, int n) {
  // Adding in 64 bits lets a count already at the largest int reach std::min before it could
  // overflow.
  const std::int64_t watched = static_cast<std::int64_t>(WatchedVideos(kind, n)) + 1;
  GameData::SetAlreadyWatchCountOf(kind + std::to_string(n), static_cast<int>(std::min(watched, kMaxInt)));
}

int MenuRewards::RemainingVideos(const std::vector<int>& table, const std::string& kind, int n) {
  if (n < 0 || static_cast<std::size_t>(n) >= table.size()) {
    zx::Log::Write("No video count for " + kind + " " + std::to_string(n));
    return 0;
  }
  // Both terms are at least 0, so the difference cannot wrap.
  return std::max(0, table[static_cast<std::size_t>(n)]) - WatchedVideos(kind, n);
}

int MenuRewards::AddCoins(int balance, int amount) {
  // For example, 2147483000 plus 1000 is 2147484000 here and returns as 2147483647.
  const std::int64_t sum = static_cast<std::int64_t>(balance) + amount;
  return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), kMaxInt));
}

int MenuRewards::NextCoinVideo(int amount) {
  // Zero or less means no coin video has paid yet, so the sequence starts.
  if (amount <= 0) return kFirstCoinVideo;
  // 500 gives 1000, while 300000 doubles to 600000 and is held at 512000.
  return static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(amount) * 2, kCoinVideoCeiling));
}
