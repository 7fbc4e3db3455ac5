#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"
#include "promo/JMoreGameClass.h"
#include "promo/PictureHolder.h"

// The big promo panel: a large picture of the game the ads data names as its
// big-ad game, with a tap target that opens the game's store page. It only
// prepares picture and target; the presenter shows and hides it.
class BigAd2017 : public zx::Component {
public:
  bool canShow = false;
  zx::Ref<PictureHolder> GuiTextuerHolder;  // the holder template
  std::vector<JMoreGameClass> fetchedList;
  std::vector<JMoreGameClass>& _UnInstalledList = fetchedList;
  std::vector<zx::Ref<PictureHolder>> moreGamesTextues;
  int maxCount = 1;
  std::string playMod;       // inserted into the picture's file name
  bool canclickable = true;  // the first close opens the store page instead
  zx::Ref<zx::Image> bigAdPic;  // takes taps once it shows the game

  bool TakesFrameHooks() const override { return false; }

  // Once per launch, right after the ads data was parsed.
  void Initialize();
  void FetchData();
  // Shows the picture and tells the presenter the address its first close opens.
  void ShowBigAd();
  void OpenUrl(std::string _url);

  std::string FirstAddress(const JMoreGameClass& game) const;
  std::string SecondAddress(const JMoreGameClass& game) const;

private:
  zx::Routine BigPicture();
  void PutPictureInPlace();
  std::string imageFolder_;
  bool fetched_ = false;
};
