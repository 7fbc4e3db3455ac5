#pragma once
#include <string>

#include "platform/time/DateTime.h"

namespace zx {

// The device's local date-time and its culture's texts, for game code.
class LocalTime {
public:
  static DateTime Now();
  // Now in the culture's general date and time form.
  static std::string ToCultureText(DateTime moment);
  // Reads a text of the current culture's general form; nullopt when unreadable.
  static std::optional<DateTime> FromCultureText(const std::string& text);
};

}  // namespace zx
