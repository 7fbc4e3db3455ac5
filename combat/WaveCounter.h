#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// The HUD's wave label: "Wave 2/4" while the waves run, the last wave's
// number once the level is complete.
class WaveCounter : public zx::Component {
public:
  zx::Ref<zx::Text> label;  // the text on this object when empty
  std::string prefix = "Wave ";

  void Awake() override;
  void LateUpdate() override;
  std::string Describe() const;
};
