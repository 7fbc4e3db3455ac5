#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

// The star-rating panel the level flow shows after some levels. Four or five
// stars send the player to the store (GameManager.YesRateIt); fewer record
// the rating and return to the menu two seconds later.
class Feedback : public zx::Component {
public:
  static constexpr const char* kRatedKey = "IsRatedTheGame";
  static constexpr float kReturnDelay = 2;
  static constexpr int kGoodRating = 4;

  // Position 0 is never changed; the stars sit at positions 1 upward.
  std::vector<zx::Ref<zx::Image>> starImages;
  zx::ObjectRef thanksObj;

  // `star`: the number of stars chosen, 1 to 5.
  void Rate(int star);
  // The level flow's return to the menu, when the game manager is there.
  void ShowThanksAndLoad();

private:
  bool rated_ = false;
};
