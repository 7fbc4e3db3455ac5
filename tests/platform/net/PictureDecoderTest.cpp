/*
 * Feeds PictureDecoder real, damaged and falsified picture bytes and checks either the decoded
 * pixels or the reason for refusal. The fixture encodes a small PNG and a small JPEG, and the bad
 * files are mostly made by cutting or altering these. Decode takes the bytes with a cap on the
 * number of pixels, and its outcome holds a picture or an error text.
 */
#include "platform/net/PictureDecoder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/platform/net/PictureBytes.h"
#include "tests/support/TempDir.h"

namespace {

using zx::PictureDecoder;

// The span points into the string and copies nothing, so the string must outlive its use.
std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

class PictureDecoderTest : public ::testing::Test {
protected:
  // Declared before the pictures, because encoding them writes into this folder.
  zx::testsupport::TempDir dir;
  std::string png = zx::testsupport::EncodedPicture(40, 30, true, dir.path());
  std::string jpeg = zx::testsupport::EncodedPicture(64, 48, false, dir.path());
};

TEST_F(PictureDecoderTest, DecodesPngAndJpegToRgba) {
  for (const auto& [bytes, w, h] : {std::tuple{png, 40, 30}, std::tuple{jpeg, 64, 48}}) {
    // The cap counts pixels: 1 << 20 is 1048576, far above the 64 * 48 = 3072 of the larger
    // picture.
    const auto outcome = PictureDecoder::Decode(Bytes(bytes), 1 << 20);
    ASSERT_TRUE(outcome.picture) << outcome.error;
    EXPECT_EQ(outcome.picture->width, w);
    EXPECT_EQ(outcome.picture->height, h);
    EXPECT_EQ(outcome.picture->rgba.size(), static_cast<std::size_t>(w * h * 4));
  }
  // The gradient survives: red grows to the right.
  const auto decoded = PictureDecoder::Decode(Bytes(png), 1 << 20);
  // Compares the red of the first pixel with that of the last one in the top row, at byte 39 * 4 =
  // 156.
  EXPECT_LT(decoded.picture->rgba[0], decoded.picture->rgba[(40 - 1) * 4]);
}

TEST_F(PictureDecoderTest, ReadsTheSizeFromTheHeader) {
  std::string error;
  const auto size = PictureDecoder::ReadHeaderSize(Bytes(jpeg), error);
  ASSERT_TRUE(size) << error;
  EXPECT_EQ(size->width, 64);
  EXPECT_EQ(size->height, 48);
}

TEST_F(PictureDecoderTest, PictureAboveThePixelCapIsRefusedBeforeDecoding) {
  // The picture has 1200 pixels and the cap is 1199, one too few.
  const auto outcome = PictureDecoder::Decode(Bytes(png), 40 * 30 - 1);
  EXPECT_FALSE(outcome.picture);
  EXPECT_NE(outcome.error.find("above the cap"), std::string::npos) << outcome.error;
}

TEST_F(PictureDecoderTest, HeaderClaimingAHugePictureIsRefused) {
  // A PNG header stating 100000 x 100000 pixels, with nothing behind it.
  std::string huge = png.substr(0, 33);
  // 100000 as a big-endian number. In a PNG the width is at byte 16 and the height at byte 20,
  // after the signature and the header chunk's length and type.
  const unsigned char side[4] = {0x00, 0x01, 0x86, 0xA0};
  std::memcpy(huge.data() + 16, side, 4);
  std::memcpy(huge.data() + 20, side, 4);
  // The data of the small picture follows the altered header, so nothing but the header claims the
  // huge size.
  huge += png.substr(33);
  // The cap is 16777216 pixels and the claim is 10000000000, a product too large for 32 bits.
  const auto outcome = PictureDecoder::Decode(Bytes(huge), std::size_t{4096} * 4096);
  EXPECT_FALSE(outcome.picture);
  EXPECT_NE(outcome.error.find("100000x100000"), std::string::npos) << outcome.error;
}

struct BadFile {
  const char* name;
  // Makes the bad bytes from the fixture's good pictures, which do not exist yet when the table is
  // built.
  std::string (*make)(const std::string& png, const std::string& jpeg);
  const char* errorContains;
};

class BadPictureTest : public PictureDecoderTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadPictureTest, IsRefusedWithAReason) {
  const std::string bytes = GetParam().make(png, jpeg);
  const auto outcome = PictureDecoder::Decode(Bytes(bytes), 1 << 20);
  EXPECT_FALSE(outcome.picture);
  EXPECT_NE(outcome.error.find(GetParam().errorContains), std::string::npos) << outcome.error;
}

// Cutting at 20 bytes leaves a PNG with its width but not its height. The four-byte JPEG holds
// just the start and end markers, so there is no frame to read a size from.
const BadFile kBadFiles[] = {
    {"Empty", [](const std::string&, const std::string&) { return std::string(); }, "not a PNG or JPEG"},
    {"Text", [](const std::string&, const std::string&) { return std::string("<html>404</html>"); },
     "not a PNG or JPEG"},
    {"TruncatedPng", [](const std::string& p, const std::string&) { return p.substr(0, p.size() / 2); },
     "truncated"},
    {"TruncatedJpeg", [](const std::string&, const std::string& j) { return j.substr(0, j.size() / 2); },
     "truncated"},
    {"PngHeaderOnly", [](const std::string& p, const std::string&) { return p.substr(0, 20); }, "incomplete"},
    {"JpegWithoutFrame", [](const std::string&, const std::string&) { return std::string("\xFF\xD8\xFF\xD9", 4); },
     "no frame header"},
    {"PngWithDamagedData",
     [](const std::string& p, const std::string&) {
       std::string damaged = p;
       // Starts after the 33 bytes of signature and header chunk and the 8 bytes of the next
       // chunk's length and type, and spares the 12 bytes of the end chunk. The file still looks
       // whole, so the failure comes from decoding and not from the check for truncation.
       for (std::size_t i = 41; i < damaged.size() - 12; ++i) damaged[i] = static_cast<char>(damaged[i] ^ 0x5A);
       return damaged;
     },
     "could not be decoded"},
};
INSTANTIATE_TEST_SUITE_P(Files, BadPictureTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
