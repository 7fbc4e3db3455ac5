#pragma once
#include <string>
#include <vector>

// The arithmetic of the menu's economy, apart from the page wiring: the
// default hero and video tables, the videos an item still needs, and coin
// sums that cannot wrap the 32-bit balance.
class MenuRewards {
public:
  MenuRewards() = delete;

  // The first coin video of a run pays this; each one after pays twice the last.
  static constexpr int kFirstCoinVideo = 500;
  // The doubling stops here (500 doubled ten times), far below the 32-bit
  // limit, so a long run of videos can never wrap the amount or the balance.
  static constexpr int kCoinVideoCeiling = 512000;

  static std::vector<int> DefaultPlayerPrices();
  static std::vector<float> DefaultPowers();
  static std::vector<float> DefaultBravery();
  static std::vector<float> DefaultDefence();
  // Videos that unlock each hero: 0, 0, 5, then 10 (18 entries).
  static std::vector<int> PlayerVideoTable();
  // Videos that unlock each level: 0, 0, 2 .. 9, then 10 (21 entries).
  static std::vector<int> DefaultLevelVideoTable();

  // The entry of `table` at `n`, or `fallback` when n lies outside it.
  template <class T>
  static T At(const std::vector<T>& table, int n, T fallback = T{}) {
    return n >= 0 && static_cast<std::size_t>(n) < table.size() ? table[static_cast<std::size_t>(n)] : fallback;
  }

  // Videos already watched for `kind` + n ("Player3"); a negative stored count reads as 0.
  static int WatchedVideos(const std::string& kind, int n);
  // One more watched video for `kind` + n, stopping at the largest int.
  static void CountWatchedVideo(const std::string& kind, int n);
  // table[n] minus the videos watched; negative when more were stored than
  // the table asks. An n outside the table is logged and needs none.
  static int RemainingVideos(const std::vector<int>& table, const std::string& kind, int n);

  // balance + amount, held within the range of int.
  static int AddCoins(int balance, int amount);
  // What the coin video after one that paid `amount` pays.
  static int NextCoinVideo(int amount);
};
