/*
 * Turns a stored end moment into label text. Update calls UpdateLabel at intervals, which asks the
 * word registered for each key and puts the answers into the template. The word for dicKeyType is
 * RemainingTimeWord, and expiry is noticed there, while the text is being built: that call starts
 * the next period and notifies the object. A refresh therefore has side effects, and it detects
 * expiry only if keys contains dicKeyType.
 */
#include "popups/SubTimer.h"

#include <cstdio>

#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/LocalTime.h"
#include "platform/core/Log.h"
#include "platform/core/Messaging.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "profile/StoredMoment.h"

namespace {
constexpr std::int64_t kSecondsPerDay = 24 * 3600;

std::string TwoDigits(std::int64_t value) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(value));
  return buffer;
}
}  // namespace

void SubTimer::Awake() {
  if (initialized) return;
  lootWords[dicKeyType] = [this] { return RemainingTimeWord(); };
  initialized = true;
}

void SubTimer::Update() {
  // A delay of zero or less turns the periodic refresh off; UpdateLabel can still be called
  // directly.
  if (updateDelay <= 0) return;
  const float now = zx::Time::unscaledTime();
  if (now < lastTime + updateDelay) return;
  lastTime = now;
  UpdateLabel();
}

void SubTimer::StartNextTime() { StoredMoment::Write(prefString, zx::LocalTime::Now().AddSeconds(PeriodSeconds())); }

void SubTimer::FinishTime() { StoredMoment::Write(prefString, zx::LocalTime::Now().AddSeconds(1)); }

void SubTimer::UpdateLabel() {
  std::vector<std::string> values;
  values.reserve(keys.size());
  for (const std::string& key : keys) {
    // Each key yields exactly one value, so keys[n] fills placeholder {n}. A key without a usable
    // word gives emptyText instead of being dropped, which would shift the values after it.
    auto word = lootWords.find(key);
    values.push_back(word != lootWords.end() && word->second ? word->second() : emptyText);
  }
  WriteLabels(FormatTemplate(text, values));
}

void SubTimer::WriteLabels(const std::string& shown) {
  for (const auto& label : timeText)
    if (label) label->text = shown;
  // The first rich-text label gets the text; the others copy the first.
  zx::Text* first = timeTextMesh.empty() ? nullptr : timeTextMesh.front().get();
  if (first) first->text = shown;
  for (std::size_t i = 1; i < timeTextMesh.size(); ++i)
    if (zx::Text* label = timeTextMesh[i].get()) label->text = first ? first->text : shown;
  if (timeTextGui) timeTextGui->text = shown;
  if (timeTextUI) timeTextUI->text = shown;
}

void SubTimer::UpdateStuff() { zx::SendMessage(gameObject(), "GainSomethingByTime"); }

std::string SubTimer::RemainingTimeWord() {
  // An unreadable or missing moment counts as passed: whatever waits on it opens.
  const std::int64_t left = SecondsLeft().value_or(0);
  // A moment reached exactly counts as passed. The next period is stored before UpdateStuff, so a
  // receiver that reads the moment finds the new one. Without shouldContinuToNextTime the old
  // moment stays in place, and each later call notifies again until something stores a future one.
  if (left <= 0) {
    if (shouldContinuToNextTime) {
      zx::Log::Write("SubTimer " + prefString + ": time is up, next period starts now");
      StartNextTime();
    }
    UpdateStuff();
    return emptyText;
  }
  // Tested after the expiry branch, so a timer that shows no text still notifies its object.
  if (!useTextSystem) return "";
  // Whole days only, the rest is dropped: 200000 / 86400 gives "2 Days".
  if (left >= kSecondsPerDay) return std::to_string(left / kSecondsPerDay) + " Days";
  // Minutes and seconds of the time left; the hours are not shown.
  return TwoDigits(left % 3600 / 60) + ":" + TwoDigits(left % 60);
}

std::optional<std::int64_t> SubTimer::SecondsLeft() {
  const std::string stored = zx::Prefs::GetString(prefString);
  const std::optional<zx::DateTime> end = StoredMoment::Parse(stored);
  if (!end) {
    // Refreshes repeat, so an unreadable text is logged once; reading a valid moment arms the
    // report again.
    if (!reportedUnreadable_)
      zx::Log::Write("SubTimer " + prefString + ": stored moment \"" + stored + "\" is unreadable, counted as passed");
    reportedUnreadable_ = true;
    return std::nullopt;
  }
  reportedUnreadable_ = false;
  return *end - zx::LocalTime::Now();
}

std::int64_t SubTimer::PeriodSeconds() const {
  // Hours and minutes are widened before multiplying, so large settings do not overflow int. The
  // defaults of 0 hours, 30 minutes and 0 seconds give 1800.
  return static_cast<std::int64_t>(hoursToGo) * 3600 + static_cast<std::int64_t>(minuteToGo) * 60 + secondsToGo;
}

std::string SubTimer::FormatTemplate(const std::string& format, const std::vector<std::string>& values) {
  std::string out;
  out.reserve(format.size());
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    const bool doubled = i + 1 < format.size() && format[i + 1] == c;
    // A doubled brace puts out one and skips its twin, so "{{0}}" becomes the literal "{0}".
    if ((c == '{' || c == '}') && doubled) {
      out += c;
      ++i;
      continue;
    }
    // Stays npos for an ordinary character, a single '}' and a '{' that is not closed; all three
    // are copied as they are.
    const std::size_t close = c == '{' ? format.find('}', i) : std::string::npos;
    if (close == std::string::npos) {
      out += c;
      continue;
    }
    const std::string inside = format.substr(i + 1, close - i - 1);
    const std::string index = inside.substr(0, inside.find_first_of(",:"));
    // At most five digits are accepted, which keeps std::stoul within range; the digit test keeps
    // it from throwing on other text.
    const bool numeric = !index.empty() && index.size() < 6 && index.find_first_not_of("0123456789") == std::string::npos;
    if (!numeric) {
      out += c;  // not a placeholder: kept as written
      continue;
    }
    const std::size_t n = std::stoul(index);
    if (n < values.size()) out += values[n];
    // Continues after the closing brace. Inserted values are not scanned, so braces inside a value
    // come out unchanged.
    i = close;
  }
  return out;
}

ZX_REGISTER(SubTimer) {
  ZX_FIELD(SubTimer, timeText);
  ZX_FIELD(SubTimer, timeTextUI);
  ZX_FIELD(SubTimer, timeTextGui);
  ZX_FIELD(SubTimer, timeTextMesh);
  ZX_FIELD(SubTimer, prefString);
  ZX_FIELD(SubTimer, dicKeyType);
  ZX_FIELD(SubTimer, initialized);
  ZX_FIELD(SubTimer, emptyText);
  ZX_FIELD(SubTimer, useTextSystem);
  ZX_FIELD(SubTimer, updateDelay);
  ZX_FIELD(SubTimer, text);
  ZX_FIELD(SubTimer, keys);
  c.property("lootWords", [](SubTimer& timer) {
    std::vector<std::string> registered;
    for (const auto& [key, word] : timer.lootWords) registered.push_back(key);
    return registered;
  });
  ZX_FIELD(SubTimer, lastTime);
  ZX_FIELD(SubTimer, shouldContinuToNextTime);
  ZX_FIELD(SubTimer, secondsToGo);
  ZX_FIELD(SubTimer, minuteToGo);
  ZX_FIELD(SubTimer, hoursToGo);
  ZX_METHOD(SubTimer, StartNextTime);
  ZX_METHOD(SubTimer, FinishTime);
  ZX_METHOD(SubTimer, UpdateLabel);
  ZX_METHOD(SubTimer, UpdateStuff);
  ZX_METHOD(SubTimer, RemainingTimeWord);
}
