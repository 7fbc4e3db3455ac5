/*
 * Finds a page's ad code by pairing a table of names with InOrder by position; reordering one
 * without the other would return another page's code.
 */
#include "promo/AdsPages.h"

const std::string* AdsPages::ByName(const std::string& page) const {
  static constexpr const char* kNames[kCount] = {"menu",     "settings", "levelSel",  "upgrade", "store",  "loading",
                                                 "modeSel",  "levelCom", "levelFail", "gameWin", "paused", "other"};
  auto& self = const_cast<AdsPages&>(*this);
  const auto codes = self.InOrder();
  for (std::size_t i = 0; i < kCount; ++i)
    if (page == kNames[i]) return codes[i];
  return nullptr;
}
