/*
 * Compares the target label's number each LateUpdate with the last one known: a rise starts a
 * roll, while a fall or unreadable text ends it. During a roll this object's own Text shows the
 * eased figure and the target's alpha is 0. Finish must run to give the target its alpha back,
 * which is why disabling the component calls it too.
 */
#include "platform/ui/CountUpText.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "platform/audio/Sound.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace zx {
namespace {
// The whole string must be one integer: "-5" is read, but "", "+5", "1,000" and values beyond 64
// bits give nullopt.
std::optional<std::int64_t> NumberIn(const std::string& text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
  return value;
}
}  // namespace

Text* CountUpText::Own() const { return gameObject().GetComponent<Text>(); }

void CountUpText::Start() {
  const Text* label = target.get();
  const auto value = label ? NumberIn(label->text) : std::nullopt;
  known_ = value.has_value();
  if (known_) shown_ = *value;
}

void CountUpText::LateUpdate() {
  Text* label = target.get();
  if (!label) return;
  const auto value = NumberIn(label->text);
  if (!value) {
    Finish();
    known_ = false;
    return;
  }
  if (!known_) {
    known_ = true, shown_ = *value;
    return;
  }
  // While rolling, shown_ is only a figure on the way, so the label is compared with to_. If a
  // roll from 100 to 200 has reached 150 when the label becomes 300, a new roll starts at 150.
  if (*value != (rolling_ ? to_ : shown_)) {
    if (*value > shown_) {
      Begin(shown_, *value);
    } else {
      // Finish sets shown_ to the old goal, so the new value has to be stored after it.
      Finish();
      shown_ = *value;
      return;
    }
  }
  if (!rolling_) return;
  elapsed_ += Time::unscaledDeltaTime();
  const float t = seconds > 0 ? std::min(1.0f, elapsed_ / seconds) : 1.0f;
  // Halfway through, t = 0.5 gives 0.75, so a roll from 100 to 200 shows 175.
  const float eased = 1 - (1 - t) * (1 - t);  // quick at first, settling on the value
  shown_ = from_ + static_cast<std::int64_t>(std::llround(static_cast<double>(to_ - from_) * eased));
  if (Text* own = Own()) own->text = std::to_string(shown_);
  if (t >= 1) Finish();
}

void CountUpText::Begin(std::int64_t from, std::int64_t to) {
  Text* label = target.get();
  Text* own = Own();
  if (!label || !own) return;
  // When a roll restarts, the label's alpha is already 0; saving it again would leave the label
  // invisible after Finish.
  if (!rolling_) targetAlpha_ = label->color.a;
  if (!sound.empty()) Sound::PlayClipAtPoint(sound, transform().position());
  from_ = from, to_ = to, elapsed_ = 0, rolling_ = true;
  own->fontSize = label->fontSize, own->bold = label->bold, own->align = label->align;
  own->width = label->width, own->height = label->height;
  own->color = label->color;
  own->color.a = targetAlpha_;
  label->color.a = 0;
}

void CountUpText::Finish() {
  if (!rolling_) return;
  rolling_ = false;
  shown_ = to_;
  if (Text* label = target.get()) label->color.a = targetAlpha_;
  if (Text* own = Own()) own->text.clear();
}

ZX_REGISTER(CountUpText) {
  ZX_FIELD(CountUpText, target);
  ZX_FIELD(CountUpText, seconds);
  ZX_FIELD(CountUpText, sound);
  c.property("rolling", [](CountUpText& c) { return c.IsRolling(); });
}

}  // namespace zx
