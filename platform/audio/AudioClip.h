#pragma once
#include <vector>

namespace zx {

// A sound ready to mix: mono samples in -1..1 at AudioClip::kRate.
struct AudioClip {
  static constexpr int kRate = 44100;
  std::vector<float> samples;

  double Seconds() const { return static_cast<double>(samples.size()) / kRate; }
};

}  // namespace zx
