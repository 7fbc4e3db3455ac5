// libFuzzer target for the ads-data parser: any text the server might send,
// parsed as the game parses it at start-up. The parse must end, keep its
// lists within their caps and leave a record for every reader.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "promo/AdsDataHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  AdsDataHelper helper;
  helper.buildVersion = "1.0";
  helper.Initialize(std::string(reinterpret_cast<const char*>(data), size));
  // The readers rely on these whatever the text said.
  if (helper.moreGameList.empty() || helper.moreGameList.size() > AdsDataHelper::kMaxMoreGames) std::abort();
  if (helper.versionToDisable.ver.size() > AdsDataHelper::kMaxVersions) std::abort();
  if (helper.strFull.size() != size) std::abort();
  return 0;
}
