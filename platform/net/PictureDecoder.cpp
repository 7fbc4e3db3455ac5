/*
 * Turns the bytes of a PNG or JPEG file into tightly packed RGBA rows, with the cheap checks
 * placed before the costly work. Decode takes the stated size from ReadHeaderSize, compares it
 * with the pixel cap, looks for the end marker, and only then hands the bytes to SDL_image. A
 * check that fails returns early with `error` filled and `picture` empty. The only state kept
 * between calls is the flag that starts the SDL_image codecs once.
 */
#include "platform/net/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <mutex>

namespace zx {
namespace {
constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// A JPEG's end-of-image marker may be followed by a little padding.
constexpr std::size_t kJpegTailSearch = 64;

// Both formats store numbers with the high byte first. Widening to unsigned before the shift keeps
// a first byte of 0x80 or more out of an int's sign bit. Bytes 00 00 01 00 give 256.
std::uint32_t BigEndian32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
std::uint32_t BigEndian16(const std::uint8_t* p) { return (std::uint32_t{p[0]} << 8) | p[1]; }

bool IsPng(std::span<const std::uint8_t> b) { return b.size() >= 8 && std::memcmp(b.data(), kPngSignature, 8) == 0; }
bool IsJpeg(std::span<const std::uint8_t> b) { return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }

std::optional<PictureDecoder::Size> PngSize(std::span<const std::uint8_t> b, std::string& error) {
  // Signature, then the IHDR chunk: length, type, width, height.
  if (b.size() < 24 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) {
    error = "PNG header is incomplete";
    return std::nullopt;
  }
  const std::uint32_t w = BigEndian32(b.data() + 16), h = BigEndian32(b.data() + 20);
  // Size holds ints, so a value above 0x7fffffff would not fit.
  if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) {
    error = "PNG header states an impossible size";
    return std::nullopt;
  }
  return PictureDecoder::Size{static_cast<int>(w), static_cast<int>(h)};
}

// C4, C8 and CC lie inside the range but are not frame headers: they mark Huffman tables, a
// reserved code and arithmetic-coding settings.
bool IsStartOfFrame(std::uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the segments from just behind the two-byte start marker until a frame header turns up.
// With FF E0 00 10 at offset 2, the length is 16, which counts its own two bytes but not the
// marker, so the next segment starts at 2 + 2 + 16 = 20.
std::optional<PictureDecoder::Size> JpegSize(std::span<const std::uint8_t> b, std::string& error) {
  std::size_t at = 2;
  while (at + 4 <= b.size()) {
    if (b[at] != 0xFF) {
      error = "JPEG markers are damaged";
      return std::nullopt;
    }
    const std::uint8_t marker = b[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      at += 2;
      continue;
    }
    if (marker == 0xDA || marker == 0xD9) break;  // scan data or end before any frame header
    const std::uint32_t length = BigEndian16(b.data() + at + 2);
    if (length < 2) {
      error = "JPEG segment length is damaged";
      return std::nullopt;
    }
    if (IsStartOfFrame(marker)) {
      // The height sits at +5 and the width at +7, so nine bytes from the marker must be present.
      // A shorter header ends in the "no frame header" error.
      if (at + 9 > b.size() || length < 7) break;
      const std::uint32_t h = BigEndian16(b.data() + at + 5), w = BigEndian16(b.data() + at + 7);
      if (w == 0 || h == 0) {
        error = "JPEG header states an empty size";
        return std::nullopt;
      }
      return PictureDecoder::Size{static_cast<int>(w), static_cast<int>(h)};
    }
    at += 2 + length;
  }
  error = "JPEG has no frame header";
  return std::nullopt;
}

// The closing chunk is 12 bytes long (length, type, checksum, four each), which puts its type 8
// bytes before the end of the file.
bool PngIsComplete(std::span<const std::uint8_t> b) {
  return b.size() >= 12 && std::memcmp(b.data() + b.size() - 8, "IEND", 4) == 0;
}

bool JpegIsComplete(std::span<const std::uint8_t> b) {
  // In a 1000-byte file `from` is 936 and the search runs from 999 down to 937. In a file of 64
  // bytes or fewer, 2 keeps it behind the start marker.
  const std::size_t from = b.size() > kJpegTailSearch ? b.size() - kJpegTailSearch : 2;
  for (std::size_t i = b.size() - 1; i > from; --i)
    if (b[i - 1] == 0xFF && b[i] == 0xD9) return true;
  return false;
}

void InitDecoders() {
  static std::once_flag once;
  std::call_once(once, [] { IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG); });
}

// SDL keeps its error text per thread, so the worker reads its own.
std::string SdlError(const char* what) {
  const char* detail = SDL_GetError();
  return std::string(what) + (detail && *detail ? std::string(": ") + detail : std::string());
}
}  // namespace

std::optional<PictureDecoder::Size> PictureDecoder::ReadHeaderSize(std::span<const std::uint8_t> bytes,
                                                                   std::string& error) {
  if (IsPng(bytes)) return PngSize(bytes, error);
  if (IsJpeg(bytes)) return JpegSize(bytes, error);
  error = "not a PNG or JPEG file";
  return std::nullopt;
}

PictureDecoder::Outcome PictureDecoder::Decode(std::span<const std::uint8_t> bytes, std::size_t maxPixels) {
  Outcome out;
  const auto size = ReadHeaderSize(bytes, out.error);
  if (!size) return out;
  // Widened before multiplying, because 65535 x 65535 is already beyond a 32-bit int.
  const std::size_t pixels = static_cast<std::size_t>(size->width) * static_cast<std::size_t>(size->height);
  if (pixels > maxPixels) {
    out.error = std::to_string(size->width) + "x" + std::to_string(size->height) + " pixels is above the cap of " +
                std::to_string(maxPixels);
    return out;
  }
  const bool png = IsPng(bytes);
  if (!(png ? PngIsComplete(bytes) : JpegIsComplete(bytes))) {
    out.error = std::string(png ? "PNG" : "JPEG") + " file is truncated";
    return out;
  }
  InitDecoders();
  // SDL reads straight from the caller's memory without a copy, so `bytes` must stay alive until
  // the load below returns.
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) {
    out.error = SdlError("picture could not be read");
    return out;
  }
  // The 1 makes SDL_image close `source` on success and on failure, so no path here closes it.
  SDL_Surface* decoded = IMG_LoadTyped_RW(source, 1, png ? "PNG" : "JPG");
  if (!decoded) {
    out.error = SdlError("picture could not be decoded");
    return out;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(decoded);
  if (!rgba) {
    out.error = SdlError("picture could not be converted");
    return out;
  }
  // The cap was applied to the header's size, so it says nothing about a picture that decodes to
  // another one.
  if (rgba->w != size->width || rgba->h != size->height) {
    out.error = "decoded size differs from the header's";
    SDL_FreeSurface(rgba);
    return out;
  }
  DecodedPicture picture;
  picture.width = rgba->w;
  picture.height = rgba->h;
  picture.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  // Copied row by row because a surface's pitch may include padding after each row, while the
  // picture's rows are exactly width * 4 bytes.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(picture.rgba.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  out.picture = std::move(picture);
  return out;
}

}  // namespace zx
