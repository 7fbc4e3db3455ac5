/*
 * Turns the promoted games of the ads data into tappable pictures on the promo screens. FetchData
 * copies the games and starts three coroutines: the feature and exit downloads begin without a
 * delay, while the listed pictures wait two seconds and then load one after another. Each download
 * leaves its picture name in a PictureHolder. ListPictures hands the holders to the screen slots
 * at its end, so no slot is filled before the last listed download has finished. FillScroller also
 * gives the small banner its first game.
 */
#include "promo/JMoreGameList.h"

#include <array>

#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/net/HttpClient.h"
#include "promo/AdsDataHelper.h"
#include "promo/PromoAddresses.h"
#include "promo/SmallAd2017.h"

zx::Ref<JMoreGameList> JMoreGameList::instance;

void JMoreGameList::Awake() { instance = this; }

std::string JMoreGameList::FeatureAddress(const JMoreGameClass& game) const {
  return images_Link + game.gameId + "feature.jpg";
}
// Differs from the feature address only in its fixed ending: game "neonrumble" gives
// "neonrumbleexitpic.jpg" in the folder.
std::string JMoreGameList::ExitAddress(const JMoreGameClass& game) const {
  return images_Link + game.gameId + "exitpic.jpg";
}
// The suffix comes from the ads data, so "dragondojo" with suffix "icon" gives
// "dragondojoicon.jpg"; an empty suffix leaves just the game id.
std::string JMoreGameList::ListedAddress(const JMoreGameClass& game) const {
  return images_Link + game.gameId + game.appExtraImageName + ".jpg";
}

void JMoreGameList::FetchData() {
  AdsDataHelper* data = AdsDataHelper::instance.get();
  if (fetched_ || !data) return;
  // Set only once the ads data exists, so a call made too early does nothing and a later one still
  // works. It also keeps the slots from being filled twice, which would add a second tap handler
  // to each.
  fetched_ = true;
  // Must come before the coroutines start, because the picture addresses are built from this
  // folder.
  images_Link = PromoAddresses::ImageFolder();
  fetchedFeatureGame = JMoreGameClass::From(data->featureGame);
  StartCoroutine(FeaturePicture());
  fetchedExitGame = JMoreGameClass::From(data->exitGame);
  StartCoroutine(ExitPicture());
  // Entry 0 is the header: it counts here but is left out of fetchedList, so six entries give a
  // count of 6 and five listed games.
  noOfMoreGames = static_cast<int>(data->moreGameList.size());
  fetchedList.clear();
  for (std::size_t i = 1; i < data->moreGameList.size(); ++i)
    fetchedList.push_back(JMoreGameClass::From(data->moreGameList[i]));
  StartCoroutine(ListPictures());
}

void JMoreGameList::OpenUrl(std::string _url) { PromoAddresses::Open(_url); }

// Tries the addresses in order and stops at the first picture that arrives. When none does, the
// holder keeps the picture it was created with. The parameters are taken by value because the
// coroutine goes on after its caller's temporaries are gone.
zx::Routine JMoreGameList::Download(zx::Ref<PictureHolder> holder, std::string first, std::string second) {
  zx::HttpClient* client = zx::HttpClient::Current();
  if (!client) co_return;
  const std::array<std::string, 2> addresses{std::move(first), std::move(second)};
  for (const std::string& address : addresses) {
    if (address.empty()) break;
    const zx::HttpRequestPtr request = client->GetPicture(address);
    co_await zx::WaitFor{*request};
    if (request->result().ok && request->result().picture) {
      // The holder may have been destroyed during the wait, so the reference is looked up again
      // before writing.
      if (PictureHolder* h = holder.get()) h->picture = request->result().picture->name;
      co_return;
    }
  }
}

zx::Routine JMoreGameList::FeaturePicture() {
  featureTexture = PictureHolder::CopyOf(GuiTextuerHolder.get(), "FeatureTexture");
  featureMarketUrl = fetchedFeatureGame.marketUrl;
  co_await Download(featureTexture, FeatureAddress(fetchedFeatureGame), ListedAddress(fetchedFeatureGame));
}

zx::Routine JMoreGameList::ExitPicture() {
  exitTexture = PictureHolder::CopyOf(GuiTextuerHolder.get(), "ExitTexture");
  exitMarketUrl = fetchedExitGame.marketUrl;
  co_await Download(exitTexture, ExitAddress(fetchedExitGame), ListedAddress(fetchedExitGame));
}

zx::Routine JMoreGameList::ListPictures() {
  co_await zx::WaitForSeconds{kListDelaySeconds};
  // Sized up front so that index i means the same game here and in fetchedList.
  moreGamesTextues.assign(fetchedList.size(), nullptr);
  for (std::size_t i = 0; i < fetchedList.size(); ++i) {
    moreGamesTextues[i] = PictureHolder::CopyOf(GuiTextuerHolder.get(), "MoreGameTexture" + std::to_string(i));
    // Waiting inside the loop keeps the listed downloads to one at a time; the empty second
    // address means there is no fallback.
    co_await Download(moreGamesTextues[i], ListedAddress(fetchedList[i]), "");
  }
  co_await zx::NextFrame{};
  co_await zx::NextFrame{};
  SetFeaturePicture();
  SetExitPicture();
  FillScroller();
}

// Without a holder template there is no holder, so the flag stays false and the slot gets no
// button.
void JMoreGameList::SetFeaturePicture() {
  PictureHolder* holder = featureTexture.get();
  if (!holder) return;
  isFeaturePicReady = true;
  fetchedFeatureGame.texture = holder->picture;
  PictureHolder::ShowIn(featureSprite.get(), holder->picture);
  PictureHolder::TapOpens(featureSprite.get(), fetchedFeatureGame.marketUrl);
}

void JMoreGameList::SetExitPicture() {
  PictureHolder* holder = exitTexture.get();
  if (!holder) return;
  isExitPicReady = true;
  fetchedExitGame.texture = holder->picture;
  PictureHolder::ShowIn(exitSprite.get(), holder->picture);
  PictureHolder::TapOpens(exitSprite.get(), fetchedExitGame.marketUrl);
}

// Keeps moreGameSprite index for index with fetchedList, since the small banner picks a game by
// one index into both. A game without a picture leaves an empty name there and its slots
// untouched.
void JMoreGameList::FillScroller() {
  moreGameSprite.assign(fetchedList.size(), std::string());
  for (std::size_t i = 0; i < fetchedList.size(); ++i) {
    PictureHolder* holder = i < moreGamesTextues.size() ? moreGamesTextues[i].get() : nullptr;
    if (!holder || !holder->HasPicture()) continue;
    const std::string& sprite = holder->picture;
    const std::string& url = fetchedList[i].marketUrl;
    moreGameSprite[i] = sprite;
    fetchedList[i].texture = sprite;
    // More listed games than slots: the rest are only in moreGameSprite.
    const zx::Ref<zx::Image> icon = i < moreGameIcons.size() ? moreGameIcons[i] : nullptr;
    PictureHolder::ShowIn(icon.get(), sprite);
    // Only the first listed game goes to the banner, which then picks others from the lists
    // itself.
    if (i == 0)
      if (SmallAd2017* banner = SmallAd2017::instance.get()) banner->SetPics(sprite, url);
    // Games 0 to 3 also go to the second exit page, where the picture and its download button open
    // the same address; the game at index 4 gets no place there.
    if (i < kExitPageSlots) {
      const zx::Ref<zx::Image> exitPic = i < exitPics.size() ? exitPics[i] : nullptr;
      PictureHolder::ShowIn(exitPic.get(), sprite);
      PictureHolder::TapOpens(exitPic.get(), url);
      if (i < downloadPics.size()) PictureHolder::TapOpens(downloadPics[i].get(), url);
    }
    PictureHolder::TapOpens(icon.get(), url);
    isMoreGameReady = true;
  }
}

ZX_REGISTER(JMoreGameList) {
  ZX_INSTANCE(JMoreGameList);
  ZX_FIELD(JMoreGameList, images_Link);
  ZX_FIELD(JMoreGameList, noOfMoreGames);
  ZX_FIELD(JMoreGameList, moreGameSprite);
  ZX_FIELD(JMoreGameList, featureMarketUrl);
  ZX_FIELD(JMoreGameList, exitMarketUrl);
  ZX_FIELD(JMoreGameList, isFeaturePicReady);
  ZX_FIELD(JMoreGameList, isExitPicReady);
  ZX_FIELD(JMoreGameList, isMoreGameReady);
  ZX_METHOD(JMoreGameList, FetchData);
  ZX_METHOD(JMoreGameList, Initialize);
  ZX_METHOD(JMoreGameList, OpenUrl);
  c.property("listedMarketUrls", [](JMoreGameList& self) {
    std::vector<std::string> urls;
    for (const JMoreGameClass& game : self.fetchedList) urls.push_back(game.marketUrl);
    return urls;
  });
}
