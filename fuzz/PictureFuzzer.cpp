// libFuzzer target for the decoder of downloaded pictures: any bytes a server
// might send as a JPEG or PNG. A picture is either refused with a reason or
// decoded to exactly the size its header states, within the pixel cap.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/net/PictureDecoder.h"

namespace {
// Small, so that each input decodes quickly.
constexpr std::size_t kMaxPixels = 1024 * 1024;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto outcome = zx::PictureDecoder::Decode({data, size}, kMaxPixels);
  if (outcome.picture) {
    const auto& p = *outcome.picture;
    const std::size_t pixels = static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height);
    if (pixels == 0 || pixels > kMaxPixels || p.rgba.size() != pixels * 4) std::abort();
  } else if (outcome.error.empty()) {
    std::abort();  // a refusal always says why
  }
  return 0;
}
