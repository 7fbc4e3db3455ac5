#include "platform/time/Culture.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "platform/core/Log.h"
#include "platform/time/CultureFormats.h"
#include "platform/time/IcuApi.h"

namespace zx {
namespace {
const char* const kDefaultName = "en-US";

// The same limit as ICU's padding: more zeros than any int64 has digits are no use.
constexpr int kMaxPaddedDigits = 19;

void WriteLogLine(const std::string& line) { Log::Write(line); }

// Digits without grouping, padded with zeros to at least `minimumDigits`.
std::string PlainDigits(std::int64_t value, int minimumDigits) {
  std::string digits = std::to_string(value);
  const bool negative = value < 0;
  if (negative) digits.erase(0, 1);
  const auto wanted = static_cast<std::size_t>(std::clamp(minimumDigits, 1, kMaxPaddedDigits));
  if (digits.size() < wanted) digits.insert(0, wanted - digits.size(), '0');
  return negative ? "-" + digits : digits;
}
}  // namespace

// ICU, in its module, is opened and the culture made there at the first
// call that needs it (under the mutex, as every call is). Without the module
// the culture is en-US in name, dates take ISO form and digits go ungrouped.
struct Culture::Impl {
  Impl(std::string requestedName, IcuLoader icuLoader) : requested(std::move(requestedName)), loader(icuLoader) {}

  CultureFormats* Formats() {
    if (!tried) {
      tried = true;
      std::string error;
      if (const IcuApi* icu = loader(error)) {
        formats.reset(icu->makeCulture(requested.c_str(), &WriteLogLine));
      } else {
        Log::Write("Culture " + requested + ": " + error + "; dates use ISO form, digits are not grouped");
      }
    }
    return formats.get();
  }

  std::unique_ptr<Impl> Copy() {
    std::lock_guard<std::mutex> lock(mutex);
    auto copy = std::make_unique<Impl>(requested, loader);
    if (formats) {
      copy->formats = formats->Copy();
      copy->tried = true;
    }
    return copy;
  }

  // ICU promises safe sharing of formatters for const calls only in some
  // versions and classes; the game formats rarely, so calls simply take turns.
  std::mutex mutex;
  std::string requested;
  IcuLoader loader;
  bool tried = false;
  std::unique_ptr<CultureFormats> formats;
  const std::string fallbackName = kDefaultName;
};

Culture::Culture(const std::string& name) : Culture(name, &IcuApi::Get) {}
Culture::Culture(const std::string& name, IcuLoader loader) : impl_(std::make_unique<Impl>(name, loader)) {}
Culture::~Culture() = default;
Culture::Culture(const Culture& other) : impl_(other.impl_->Copy()) {}

Culture& Culture::operator=(const Culture& other) {
  if (this != &other) impl_ = other.impl_->Copy();
  return *this;
}

const std::string& Culture::Name() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  CultureFormats* formats = impl_->Formats();
  return formats ? formats->Name() : impl_->fallbackName;
}

Culture Culture::FromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return Culture(value);
  }
  return Culture(kDefaultName);
}

std::string Culture::FormatGeneral(DateTime moment) const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  CultureFormats* formats = impl_->Formats();
  return formats ? formats->FormatGeneral(moment) : moment.ToIso();
}

std::optional<DateTime> Culture::ParseGeneral(const std::string& text) const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  CultureFormats* formats = impl_->Formats();
  return formats ? formats->ParseGeneral(text) : DateTime::ParseIso(text);
}

std::string Culture::FormatGrouped(std::int64_t value) const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  CultureFormats* formats = impl_->Formats();
  return formats ? formats->FormatGrouped(value) : std::to_string(value);
}

std::string Culture::FormatGrouped(std::int64_t value, int minimumDigits) const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  CultureFormats* formats = impl_->Formats();
  return formats ? formats->FormatGrouped(value, minimumDigits) : PlainDigits(value, minimumDigits);
}

}  // namespace zx
