#pragma once
#include <string>
#include <utility>
#include <vector>

#include "scenes/FighterKey.h"

// The poses of every fighter clip, by the animator state's name: key poses
// at shares of the clip (0 to 1), eased between. Built once and shared.
class FighterPoses {
public:
  using Keys = std::vector<std::pair<float, FighterKey>>;

  // The keys of a state; the guard stance for a state without its own.
  static const Keys& For(const std::string& state);
  // The pose at `share` of the clip, 0 to 1.
  static FighterKey At(const Keys& keys, float share);
  static const FighterKey& Guard();
};
