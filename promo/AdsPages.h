#pragma once
#include <array>
#include <string>

// The ad code of each page, as the ads data names them (the placement policy
// runs "Show" + code). All empty until the data says otherwise.
struct AdsPages {
  std::string menu;
  std::string settings;
  std::string levelSel;
  std::string upgrade;
  std::string store;
  std::string loading;  // "OFF" in any letter case switches the loading ad off
  std::string modeSel;
  std::string levelCom;
  std::string levelFail;
  std::string gameWin;
  std::string paused;
  std::string other;

  static constexpr std::size_t kCount = 12;
  // The codes in the order of the ads-data text.
  std::array<std::string*, kCount> InOrder() {
    return {&menu, &settings, &levelSel, &upgrade, &store, &loading, &modeSel, &levelCom, &levelFail, &gameWin,
            &paused, &other};
  }
  // The code of a page by its name (exact, case-sensitive), or null.
  const std::string* ByName(const std::string& page) const;
};
