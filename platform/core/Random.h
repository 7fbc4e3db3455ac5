#pragma once

namespace zx {

// The one seedable random source of the engine (--seed), so that a run with
// a seed repeats exactly.
class Random {
public:
  // Uniform in [min, max], both ends included.
  static float Range(float min, float max);
  // Uniform integer in [min, max) (max excluded); min when the range is empty.
  static int Range(int min, int max);
  // Uniform in [0, 1].
  static float value();
};

}  // namespace zx
