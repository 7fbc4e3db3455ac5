#pragma once
#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Prefs.h"

namespace zx::bench {

// Writes `writesPerFrame` preferences in every Update, each with a new value.
class PrefsWriter : public Component {
public:
  static constexpr int kMaxWrites = 10;
  int writesPerFrame = 0;

  void Update() override {
    ++frame_;
    for (int i = 0; i < writesPerFrame && i < kMaxWrites; ++i) Prefs::SetInt(kKeys[i], frame_);
  }

private:
  // Built once: the writes themselves are what is measured.
  static inline const std::array<std::string, kMaxWrites> kKeys{"k0", "k1", "k2", "k3", "k4",
                                                                "k5", "k6", "k7", "k8", "k9"};
  int frame_ = 0;
};

}  // namespace zx::bench
