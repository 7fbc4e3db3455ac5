#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// A label that counts whole seconds down to a moment on a page (the revive
// offer's decline button), in scaled time, and goes blank when it is there.
class PageCountdown : public zx::Component {
public:
  zx::Ref<zx::Text> label;
  // What the label says before the seconds.
  std::string prefix;
  float remaining = 0;

  void Restart(float seconds);
  void Update() override;

private:
  void Show();
};
