#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/time/DateTime.h"

namespace zx {

// What a culture knows: its canonical name, its general date and time form
// and its digit grouping. ICU works them out, in a module of its own
// (platform/icu/) that Culture opens at its first call that needs one
// (IcuApi), so that a start that formats nothing before its first frame does
// not load ICU. Not synchronised: Culture takes turns around every call.
class CultureFormats {
public:
  // Where the module's log lines go.
  using LogLine = void (*)(const std::string& line);

  virtual ~CultureFormats() = default;

  virtual const std::string& Name() = 0;
  // The same culture, named as far as this one is (its formatters are made anew).
  virtual std::unique_ptr<CultureFormats> Copy() = 0;
  virtual std::string FormatGeneral(DateTime moment) = 0;
  virtual std::optional<DateTime> ParseGeneral(const std::string& text) = 0;
  virtual std::string FormatGrouped(std::int64_t value) = 0;
  virtual std::string FormatGrouped(std::int64_t value, int minimumDigits) = 0;
};

}  // namespace zx
