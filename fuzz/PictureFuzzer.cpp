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

// The decoders allocate once, lazily (SDL_image's set-up, SDL's per-thread
// error text); a refused picture before fuzzing starts keeps those out of
// libFuzzer's per-input leak check.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static const std::uint8_t kRefusedJpeg[] = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x07, 0x00,
                                              0x0D, 0x03, 0x01, 0x22, 0x00, 0xFF, 0xD9};
  zx::PictureDecoder::Decode({kRefusedJpeg, sizeof kRefusedJpeg}, kMaxPixels);
  return 0;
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
