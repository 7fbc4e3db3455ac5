/*
 * Runs the small banner's current game. SetPics supplies the first game and sets canShow; until
 * then Close and DeTween change nothing. After that each call picks a random entry from the
 * more-games list, and ShowGame updates the picture, the address and the tap handler together.
 */
#include "promo/SmallAd2017.h"

#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/ui/Button.h"
#include "promo/JMoreGameList.h"
#include "promo/PictureHolder.h"
#include "promo/PromoAddresses.h"

zx::Ref<SmallAd2017> SmallAd2017::instance;

void SmallAd2017::Awake() { instance = this; }

void SmallAd2017::SetPics(std::string newSprite, std::string urlToOpen) {
  canShow = true;
  ShowGame(newSprite, urlToOpen);
  const JMoreGameList* list = JMoreGameList::instance.get();
  // Taken once here, so the list must already hold its games when SetPics is called.
  currentMoreGameCount = list ? static_cast<int>(list->_UnInstalledList.size()) : 0;
}

void SmallAd2017::PickNewPicture() {
  if (!canShow) return;
  const JMoreGameList* list = JMoreGameList::instance.get();
  if (!list) return;
  const int index = zx::Random::Range(0, currentMoreGameCount);
  // The count was stored earlier, so the index is checked against both lists before either is
  // read.
  if (index < 0 || static_cast<std::size_t>(index) >= list->moreGameSprite.size() ||
      static_cast<std::size_t>(index) >= list->fetchedList.size())
    return;
  const std::string& sprite = list->moreGameSprite[static_cast<std::size_t>(index)];
  if (sprite.empty()) return;  // that game's picture never came: keep the current one
  ShowGame(sprite, list->fetchedList[static_cast<std::size_t>(index)].marketUrl);
}

void SmallAd2017::ShowGame(const std::string& sprite, const std::string& url) {
  // Set before the slot check, so the address stays current even when no image slot is assigned.
  currentUrl = url;
  zx::Image* slot = adPic.get();
  if (!slot) return;
  PictureHolder::ShowIn(slot, sprite);
  // Only the newest game may open: the handler of the previous one goes.
  PictureHolder::TapOpens(slot, url, true);
}

void SmallAd2017::OpenUrl(std::string _url) { PromoAddresses::Open(_url); }

ZX_REGISTER(SmallAd2017) {
  ZX_INSTANCE(SmallAd2017);
  ZX_FIELD(SmallAd2017, canShow);
  ZX_FIELD(SmallAd2017, currentMoreGameCount);
  ZX_FIELD(SmallAd2017, adPic);
  ZX_FIELD(SmallAd2017, currentUrl);
  ZX_METHOD(SmallAd2017, SetPics);
  ZX_METHOD(SmallAd2017, Close);
  ZX_METHOD(SmallAd2017, DeTween);
  ZX_METHOD(SmallAd2017, OpenUrl);
}
