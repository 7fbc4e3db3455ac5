/*
 * Fetches the promoted game's picture and prepares the slot that shows it. Initialize calls
 * FetchData, which copies the big-ad game out of AdsDataHelper and starts the BigPicture routine;
 * once that has tried the addresses, PutPictureInPlace fills the slot and sets canShow.
 * fetchedList and moreGamesTextues are matched by index, so BigPicture sizes the second from the
 * first.
 */
#include "promo/BigAd2017.h"

#include <array>

#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/NamedInstance.h"
#include "platform/core/World.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Button.h"
#include "promo/AdsDataHelper.h"
#include "promo/PromoAddresses.h"

void BigAd2017::Initialize() {
  zx::GameObject* root = &gameObject();
  while (root->parent()) root = root->parent();
  gameObject().world().DontDestroyOnLoad(*root);
  if (fetched_) return;  // the picture is fetched once a launch
  // Set before FetchData and whatever that finds, so the ads data must already be parsed at the
  // first call; a later Initialize does not fetch again.
  fetched_ = true;
  fetchedList.clear();
  FetchData();
}

void BigAd2017::FetchData() {
  maxCount = 1;
  moreGamesTextues.assign(static_cast<std::size_t>(maxCount), nullptr);
  const AdsDataHelper* data = AdsDataHelper::instance.get();
  if (!data) return;
  for (int i = 0; i < maxCount; ++i) fetchedList.push_back(JMoreGameClass::From(data->bigAdGame));
  imageFolder_ = PromoAddresses::ImageFolder();
  StartCoroutine(BigPicture());
}

std::string BigAd2017::FirstAddress(const JMoreGameClass& game) const {
  // With gameId "abc" and playMod "2" the file is "abcBigAd2.jpg"; SecondAddress asks for plain
  // "abc.jpg".
  return imageFolder_ + game.gameId + "BigAd" + playMod + ".jpg";
}
std::string BigAd2017::SecondAddress(const JMoreGameClass& game) const { return imageFolder_ + game.gameId + ".jpg"; }

zx::Routine BigAd2017::BigPicture() {
  moreGamesTextues.assign(fetchedList.size(), nullptr);
  zx::HttpClient* client = zx::HttpClient::Current();
  for (std::size_t i = 0; i < fetchedList.size(); ++i) {
    moreGamesTextues[i] = PictureHolder::CopyOf(GuiTextuerHolder.get(), "BigAdTexture" + std::to_string(i));
    // Without a client no request is made, but the routine still ends in PutPictureInPlace, which
    // settles canShow.
    if (!client) continue;
    const std::array<std::string, 2> addresses{FirstAddress(fetchedList[i]), SecondAddress(fetchedList[i])};
    // The second address is requested only when the first yields no picture; the break ends the
    // search at the first success.
    for (const std::string& address : addresses) {
      const zx::HttpRequestPtr request = client->GetPicture(address);
      co_await zx::WaitFor{*request};
      if (!request->result().ok || !request->result().picture) continue;
      if (PictureHolder* holder = moreGamesTextues[i].get()) holder->picture = request->result().picture->name;
      break;
    }
  }
  PutPictureInPlace();
}

void BigAd2017::PutPictureInPlace() {
  // canShow becomes true at the very end, so a missing holder, picture or slot leaves it false.
  canShow = false;
  PictureHolder* holder = moreGamesTextues.empty() ? nullptr : moreGamesTextues.front().get();
  if (!holder || !holder->HasPicture() || fetchedList.empty()) return;
  zx::Image* slot = bigAdPic.get();
  if (!slot) return;
  PictureHolder::ShowIn(slot, holder->picture);
  fetchedList.front().texture = holder->picture;
  PictureHolder::TapOpens(slot, fetchedList.front().marketUrl);
  canShow = true;
}

void BigAd2017::ShowBigAd() {
  if (zx::Image* slot = bigAdPic.get()) slot->gameObject().SetActive(true);
  // With no game fetched, closeUrl is set to an empty address instead of keeping an earlier one.
  const std::string url = fetchedList.empty() ? std::string() : fetchedList.front().marketUrl;
  zx::NamedInstance::SetField("JAdsHandler", "closeUrl", zx::Value(url));
}

void BigAd2017::OpenUrl(std::string _url) { PromoAddresses::Open(_url); }

ZX_REGISTER(BigAd2017) {
  ZX_FIELD(BigAd2017, canShow);
  ZX_FIELD(BigAd2017, maxCount);
  ZX_FIELD(BigAd2017, playMod);
  ZX_FIELD(BigAd2017, canclickable);
  ZX_FIELD(BigAd2017, bigAdPic);
  ZX_METHOD(BigAd2017, Initialize);
  ZX_METHOD(BigAd2017, FetchData);
  ZX_METHOD(BigAd2017, ShowBigAd);
  ZX_METHOD(BigAd2017, OpenUrl);
}
