#pragma once
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/time/CultureFormats.h"

namespace zx {

// A culture backed by ICU's locale data, in the ICU module. The canonical
// name and the formatters are worked out at the first call that needs them:
// starting ICU and making them takes a few milliseconds.
class IcuCulture final : public CultureFormats {
public:
  IcuCulture(std::string requestedName, LogLine log);
  ~IcuCulture() override;

  const std::string& Name() override;
  std::unique_ptr<CultureFormats> Copy() override;
  std::string FormatGeneral(DateTime moment) override;
  std::optional<DateTime> ParseGeneral(const std::string& text) override;
  std::string FormatGrouped(std::int64_t value) override;
  std::string FormatGrouped(std::int64_t value, int minimumDigits) override;

private:
  void Ready();
  std::optional<icu::UnicodeString> FormatIcu(DateTime moment);
  std::optional<DateTime> Parse(const icu::UnicodeString& input);

  std::string requested_;
  LogLine log_;
  std::string name_;  // canonical, once named
  bool named_ = false;
  bool ready_ = false;
  std::unique_ptr<icu::Locale> locale_;
  std::unique_ptr<icu::SimpleDateFormat> general_;
  std::unique_ptr<icu::NumberFormat> grouped_;
};

}  // namespace zx
