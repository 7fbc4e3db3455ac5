#pragma once
#include <cstdint>
#include <string>

namespace zx {

// Numbers written the way the device's current culture writes them, for game
// code (the engine's culture, en-US when no engine runs).
class CultureNumbers {
public:
  CultureNumbers() = delete;

  // `value` with the culture's digit grouping and at least `minimumDigits`
  // integer digits: 5 gives "80,000" and "00,000" for en-US.
  static std::string Grouped(std::int64_t value, int minimumDigits = 1);
};

}  // namespace zx
