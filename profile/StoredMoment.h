#pragma once
#include <optional>
#include <string>

#include "platform/time/DateTime.h"

// A moment kept in the preferences as date-time text, such as when the next
// daily reward is due. Written in the current culture's general form; read
// back whatever culture the phone had when it was written.
class StoredMoment {
public:
  StoredMoment() = delete;

  // Reads a stored moment: the current culture's general form, ISO
  // ("YYYY-MM-DDTHH:MM:SS"), then a few common cultures (the earliest
  // reading wins, so a text from another culture never delays a reward).
  // nullopt when nothing reads it.
  static std::optional<zx::DateTime> Parse(const std::string& text);
  // The moment stored under `key`, or nullopt when absent or unreadable.
  static std::optional<zx::DateTime> Read(const std::string& key);
  // Stores `moment` under `key` in the current culture's general form.
  static void Write(const std::string& key, zx::DateTime moment);
};
