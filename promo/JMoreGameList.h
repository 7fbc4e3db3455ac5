#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "promo/JMoreGameClass.h"
#include "promo/PictureHolder.h"

// Fills the cross-promotion screens with the maker's other games as the ads
// data lists them: the more-games scroller, the feature picture, the first
// exit page's picture and the second exit page's four pictures with their
// download buttons. Downloads one picture per game from the promo picture
// folder and makes every picture open its game's address when tapped. Shows
// nothing itself: the presenter shows the screens once the readiness flags
// say so.
class JMoreGameList : public zx::Component {
public:
  static zx::Ref<JMoreGameList> instance;
  static constexpr double kListDelaySeconds = 2;
  static constexpr std::size_t kExitPageSlots = 4;

  std::string images_Link;
  int noOfMoreGames = 5;
  JMoreGameClass fetchedFeatureGame;
  JMoreGameClass fetchedExitGame;
  // The listed games, in the order of the ads data, without its header entry.
  std::vector<JMoreGameClass> fetchedList;
  std::vector<JMoreGameClass>& _UnInstalledList = fetchedList;

  zx::Ref<PictureHolder> GuiTextuerHolder;  // the holder template, set with the panels
  std::vector<zx::Ref<PictureHolder>> moreGamesTextues;
  zx::Ref<PictureHolder> featureTexture;
  zx::Ref<PictureHolder> exitTexture;
  // One picture name per listed game; empty where its picture did not come.
  std::vector<std::string> moreGameSprite;
  std::string featureMarketUrl;
  std::string exitMarketUrl;

  bool isFeaturePicReady = false;
  bool isExitPicReady = false;
  bool isMoreGameReady = false;

  // Screen slots, set with the panels; a slot takes taps (gets its Button)
  // once it has a game to open.
  zx::Ref<zx::Image> featureSprite;
  zx::Ref<zx::Image> exitSprite;
  std::vector<zx::Ref<zx::Image>> moreGameIcons;
  std::vector<zx::Ref<zx::Image>> exitPics;
  std::vector<zx::Ref<zx::Image>> downloadPics;  // the download buttons' faces

  void Awake() override;
  bool TakesFrameHooks() const override { return false; }

  // Fills everything from the ads data and starts the downloads; once a launch.
  void FetchData();
  void Initialize() { FetchData(); }
  void OpenUrl(std::string _url);

  // The picture addresses of a game (plain concatenation with the folder).
  std::string FeatureAddress(const JMoreGameClass& game) const;
  std::string ExitAddress(const JMoreGameClass& game) const;
  std::string ListedAddress(const JMoreGameClass& game) const;

private:
  zx::Routine FeaturePicture();
  zx::Routine ExitPicture();
  zx::Routine ListPictures();
  // Downloads `first`, then `second` when the first fails and one is given,
  // into the holder.
  static zx::Routine Download(zx::Ref<PictureHolder> holder, std::string first, std::string second);
  void SetFeaturePicture();
  void SetExitPicture();
  void FillScroller();
  bool fetched_ = false;
};
