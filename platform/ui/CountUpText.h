#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace zx {

class Text;

// Makes a number label count up when its value rises (coins paid, say): for
// `seconds` of unscaled time this object's own Text shows the figure rolling
// from the old value to the new one (with `sound`), over the target, which is hidden
// meanwhile. The target's text always holds the true value; a value that
// falls, or is not a number, just shows at once.
class CountUpText : public Component {
public:
  Ref<Text> target;
  float seconds = 0.6f;
  // Played as the count starts (none when empty).
  std::string sound;

  void Start() override;
  void LateUpdate() override;
  void OnDisable() override { Finish(); }
  bool IsRolling() const { return rolling_; }

private:
  void Begin(std::int64_t from, std::int64_t to);
  void Finish();
  Text* Own() const;

  std::int64_t shown_ = 0, from_ = 0, to_ = 0;
  bool known_ = false, rolling_ = false;
  float elapsed_ = 0, targetAlpha_ = 1;
};

}  // namespace zx
