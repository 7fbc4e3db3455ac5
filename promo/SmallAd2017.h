#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

// The small promo banner: a small picture of one listed game that changes to
// another listed game each time the promo screens are hidden. The more-games
// list hands it the first listed game's picture; the presenter shows it.
class SmallAd2017 : public zx::Component {
public:
  static zx::Ref<SmallAd2017> instance;

  bool canShow = false;
  int currentMoreGameCount = 0;
  zx::Ref<zx::Image> adPic;  // takes taps once it shows a game
  // The address the banner opens now (the tap handler's).
  std::string currentUrl;

  void Awake() override;
  bool TakesFrameHooks() const override { return false; }

  void SetPics(std::string newSprite, std::string urlToOpen);
  // Both pick a new picture for next time; neither hides the banner.
  void Close() { PickNewPicture(); }
  void DeTween() { PickNewPicture(); }
  void OpenUrl(std::string _url);

private:
  void PickNewPicture();
  void ShowGame(const std::string& sprite, const std::string& url);
};
