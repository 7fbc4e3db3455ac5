#include "platform/prefs/FoundStoreFiles.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

namespace zx {
namespace {
namespace fs = std::filesystem;

// The store itself, then the journals SQLite may apply to it as it opens.
constexpr std::array<const char*, 3> kSuffixes = {"", "-wal", "-journal"};
constexpr const char* kCopySuffix = ".as-found";

constexpr std::size_t kDatabaseHeaderSize = 100;
constexpr char kDatabaseMagic[] = "SQLite format 3";  // with its terminating zero: 16 bytes
constexpr std::size_t kLogHeaderSize = 32;
constexpr std::uint32_t kLogMagic = 0x377f0682;  // the low bit chooses the checksum's byte order
constexpr std::uint32_t kLogVersion = 3007000;

std::uintmax_t SizeOf(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return 0;
  const std::uintmax_t size = fs::file_size(path, ec);
  return ec ? 0 : size;
}

// The first bytes of a file; nothing when it cannot be read (SQLite then says why).
std::optional<std::string> Head(const std::string& path, std::size_t bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return std::nullopt;
  std::string head(bytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(bytes));
  head.resize(static_cast<std::size_t>(in.gcount()));
  return head;
}

std::uint32_t Word(const std::string& bytes, std::size_t at, bool bigEndian) {
  std::uint32_t word = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const auto byte = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + (bigEndian ? i : 3 - i)]));
    word = word << 8 | byte;
  }
  return word;
}

// SQLite checks a log's header by its checksum and silently ignores a log whose
// header does not match, losing whatever it held; so a mismatch is found here.
bool IsLogHeader(const std::string& header) {
  const std::uint32_t magic = Word(header, 0, true);
  if ((magic & ~1u) != kLogMagic || Word(header, 4, true) != kLogVersion) return false;
  const bool bigEndianSums = (magic & 1u) != 0;
  std::uint32_t s0 = 0, s1 = 0;
  for (std::size_t at = 0; at < 24; at += 8) {
    s0 += Word(header, at, bigEndianSums) + s1;
    s1 += Word(header, at + 4, bigEndianSums) + s0;
  }
  return s0 == Word(header, 24, true) && s1 == Word(header, 28, true);
}

std::optional<std::string> WhyNotALog(const std::string& logPath) {
  const std::uintmax_t size = SizeOf(logPath);
  if (size == 0) return std::nullopt;
  const std::optional<std::string> header = Head(logPath, kLogHeaderSize);
  if (!header) return std::nullopt;
  if (header->size() < kLogHeaderSize || !IsLogHeader(*header))
    return "its log " + fs::path(logPath).filename().string() + " is not a write-ahead log (" +
           std::to_string(size) + " bytes)";
  return std::nullopt;
}
}  // namespace

std::optional<std::string> FoundStoreFiles::WhyNotAStore(const std::string& path) {
  const std::uintmax_t size = SizeOf(path);
  if (size > 0) {
    const std::optional<std::string> head = Head(path, kDatabaseHeaderSize);
    if (head && (head->size() < kDatabaseHeaderSize ||
                 head->compare(0, sizeof kDatabaseMagic, kDatabaseMagic, sizeof kDatabaseMagic) != 0))
      return "not an SQLite database (" + std::to_string(size) + " bytes)";
  }
  return WhyNotALog(path + "-wal");
}

FoundStoreFiles FoundStoreFiles::Keep(const std::string& path) {
  FoundStoreFiles found(path);
  if (SizeOf(path + "-wal") == 0 && SizeOf(path + "-journal") == 0) return found;
  found.kept_ = true;
  for (std::size_t i = 0; i < kSuffixes.size(); ++i) {
    const std::string original = path + kSuffixes[i];
    const std::string copy = path + kCopySuffix + kSuffixes[i];
    std::error_code ec;
    fs::remove(copy, ec);  // a copy left by a run that was killed while opening
    found.existed_[i] = fs::is_regular_file(original, ec);
    if (found.existed_[i] && !fs::copy_file(original, copy, ec)) {
      found.Discard();  // without a full copy the files are simply used as they are
      return found;
    }
  }
  return found;
}

FoundStoreFiles::~FoundStoreFiles() { Discard(); }

FoundStoreFiles::FoundStoreFiles(FoundStoreFiles&& other) noexcept
    : path_(std::move(other.path_)), kept_(std::exchange(other.kept_, false)) {
  std::copy(std::begin(other.existed_), std::end(other.existed_), existed_);
}

bool FoundStoreFiles::Restore() {
  if (!kept_) return true;
  bool restored = true;
  for (std::size_t i = 0; i < kSuffixes.size(); ++i) {
    const std::string original = path_ + kSuffixes[i];
    std::error_code ec;
    if (existed_[i])
      fs::rename(path_ + kCopySuffix + kSuffixes[i], original, ec);
    else
      fs::remove(original, ec);  // made by SQLite as it opened
    restored = restored && !ec;
  }
  kept_ = !restored;
  return restored;
}

void FoundStoreFiles::Discard() {
  if (!kept_) return;
  kept_ = false;
  for (const char* suffix : kSuffixes) {
    std::error_code ec;
    fs::remove(path_ + kCopySuffix + suffix, ec);
  }
}

}  // namespace zx
