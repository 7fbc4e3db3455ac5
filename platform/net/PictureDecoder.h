#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/net/DecodedPicture.h"

namespace zx {

// Decodes a downloaded JPEG or PNG file into RGBA pixels. The file is hostile
// until proven otherwise: its size is read from its header and checked
// against `maxPixels` before any pixel is decoded, and a file that is not
// complete (no end marker) or that the decoder rejects is refused. Safe to
// call from a worker thread.
class PictureDecoder {
public:
  struct Size {
    int width = 0;
    int height = 0;
  };
  struct Outcome {
    std::optional<DecodedPicture> picture;
    std::string error;  // why the file was refused, when it was
  };

  static Outcome Decode(std::span<const std::uint8_t> bytes, std::size_t maxPixels);
  // The size the file's header states, or none (with `error`) when the header
  // cannot be read or the format is neither PNG nor JPEG.
  static std::optional<Size> ReadHeaderSize(std::span<const std::uint8_t> bytes, std::string& error);
};

}  // namespace zx
