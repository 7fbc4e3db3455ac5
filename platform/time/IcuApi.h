#pragma once
#include <cstdint>
#include <string>

#include "platform/time/CultureFormats.h"

namespace zx {

// The game's ICU module (platform/icu/), opened at the first call that needs
// ICU rather than linked: ICU's libraries take a few milliseconds to load and
// relocate, which every start would otherwise spend before its first frame.
struct IcuApi {
  // A culture by the name asked for; the caller owns it.
  CultureFormats* (*makeCulture)(const char* requestedName, CultureFormats::LogLine log) = nullptr;
  // Whether a code point may not appear in an address: spaces, controls, bidirectional controls and other invisible ones.
  bool (*unsafeInAddress)(std::int32_t codePoint) = nullptr;
  // The UTF-8 code point at `*at` (moving `*at` past it), negative for a
  // byte sequence that is not UTF-8 (moving past its bytes).
  std::int32_t (*nextCodePoint)(const std::uint8_t* text, std::int32_t* at, std::int32_t length) = nullptr;

  // The process's one table, loaded on the first call (from any thread) and
  // kept; null, with `error` saying why, when the module or one of these
  // functions is missing. Later calls answer the same.
  static const IcuApi* Get(std::string& error);
  // Loads the table from the module at `path` (not kept).
  static bool Load(const std::string& path, IcuApi& api, std::string& error);
};

}  // namespace zx
