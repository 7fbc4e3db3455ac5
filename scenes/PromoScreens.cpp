/*
 * Builds the cross-promotion screens once on a single canvas and leaves them hidden.
 * CreatePromoObjects first makes the presenter object with its list and ad components, then passes
 * references to them into the Build functions, so the components have to exist before any screen
 * is built. Each Build function lays out one screen and stores its root in the presenter, which
 * shows and hides it, and its picture slots in the component that fills them. Buttons mostly call
 * back into the presenter by handler name.
 */
#include "scenes/PromoScreens.h"

#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/ui/Canvas.h"
#include "promo/AdsDataHelper.h"
#include "promo/BigAd2017.h"
#include "promo/JMoreGameList.h"
#include "promo/PictureHolder.h"
#include "promo/SmallAd2017.h"
#include "scenes/Palette.h"
#include "scenes/SceneWidgets.h"
#include "services/JAdsHandler.h"
#include "services/JAllCalls.h"

namespace {
// Above every scene's own canvases.
constexpr int kPromoSortOrder = 500;
// With the icon size and gap below, this sets the width of the row: 5 * 170 + 4 * 40 = 1010, which
// fits the 1180 wide card. A sixth slot would make it 1220 and overrun.
constexpr int kMoreGameSlots = 5;
constexpr float kIconSize = 170;
constexpr float kIconGap = 40;

// An image slot: empty (its colour) until a picture lands, when the panel
// also makes it open the game.
zx::Image& PictureSlot(zx::World& world, zx::GameObject& parent, const std::string& name, float x, float y, float w,
                       float h) {
  return Rect(world, parent, name, x, y, w, h, palette::kRow);
}

// The root is switched off before anything is put in it, so the screen's children can stay active
// themselves and appear with it.
zx::GameObject& Screen(zx::World& world, zx::GameObject& canvas, const std::string& name) {
  zx::GameObject& screen = world.CreateObject(name, &canvas);
  screen.SetActive(false);
  return screen;
}

zx::Image& Dim(zx::World& world, zx::GameObject& screen) {
  return Rect(world, screen, "Dim", 0, 0, zx::Canvas::kReferenceWidth, zx::Canvas::kReferenceHeight, palette::kDim);
}

zx::Image& Card(zx::World& world, zx::GameObject& screen, float w, float h, float y = 0) {
  // The `::` is needed: this function hides the shared Card of the same name, and without it the
  // call would not compile.
  return ::Card(world, screen, "Card", 0, y, w, h, palette::kPanel);
}

// The accent line is centred 34 below the title's centre, so moving `y` moves both together.
void Heading(zx::World& world, zx::GameObject& parent, const std::string& text, float y) {
  Label(world, parent, "Title", text, 44, 0, y, palette::kTitle, true);
  Rect(world, parent, "Accent", 0, y - 34, 420, 5, palette::kAccent);
}

// Shared by the buttons that only dismiss a screen. HideAll is a presenter handler, so the caller
// need not say which screen is open.
zx::Button& HideAllButton(zx::World& world, zx::GameObject& parent, JAdsHandler& presenter, const std::string& name,
                          const std::string& caption, float x, float y, float w = 240) {
  zx::Button& button = CreateButton(world, parent, name, caption, x, y, w, 70, palette::kQuiet);
  button.AddSceneListener(presenter, "HideAll");
  return button;
}

zx::Button& QuitButton(zx::World& world, zx::GameObject& parent, const std::string& name, float x, float y) {
  zx::Button& button = CreateButton(world, parent, name, "QUIT", x, y, 240, 70, palette::kPrimary);
  // Quits at once, without going through the presenter.
  button.AddListener([] { zx::Application::Quit(); });
  return button;
}

void BuildMoreGames(zx::World& world, zx::GameObject& canvas, JAdsHandler& presenter, JMoreGameList& list) {
  // This dim layer hangs on the canvas beside the panel, not inside it as on the other screens. It
  // therefore needs its own SetActive(false), and both objects go into moreGameContent so that
  // they are switched together.
  zx::GameObject& dim = Dim(world, canvas).gameObject();
  dim.SetActive(false);
  zx::GameObject& panel = Screen(world, canvas, "MoreGames");
  Card(world, panel, 1180, 690);
  Heading(world, panel, "MORE GAMES", 300);
  // The featured game on top, the listed games in a row beneath.
  list.featureSprite = PictureSlot(world, panel, "FeaturedGame", 0, 120, 560, 280);
  Label(world, panel, "Hint", "Tap a game to get it from the store", 22, 0, -40, palette::kMuted);
  // Centres the row on x = 0: the step is 210, so the first slot is at -4 * 210 / 2 = -420 and the
  // others follow at -210, 0, 210 and 420.
  const float first = -(kMoreGameSlots - 1) * (kIconSize + kIconGap) / 2;
  for (int i = 0; i < kMoreGameSlots; ++i) {
    zx::Image& slot = PictureSlot(world, panel, "Game" + std::to_string(i), first + i * (kIconSize + kIconGap), -140,
                                  kIconSize, kIconSize);
    // Pushed from left to right, so an index in the list is also the position in the row.
    list.moreGameIcons.push_back(slot);
  }
  zx::Button& store = CreateButton(world, panel, "MoreGamesAllGames", "ALL OUR GAMES", -150, -290, 280, 64, palette::kSecondary);
  store.AddSceneListener(presenter, "OpenAppStore");
  HideAllButton(world, panel, presenter, "MoreGamesBack", "BACK", 150, -290);
  presenter.moreGameContent = {zx::ObjectRef(dim), zx::ObjectRef(panel)};
}

void BuildExitPage(zx::World& world, zx::GameObject& canvas, JAdsHandler& presenter, JMoreGameList& list) {
  zx::GameObject& page = Screen(world, canvas, "ExitPage");
  Dim(world, page);
  Card(world, page, 900, 640);
  Heading(world, page, "LEAVING ALREADY?", 270);
  // 720 by 405 is a 16:9 slot; a picture of another shape would not match it.
  list.exitSprite = PictureSlot(world, page, "ExitPicture", 0, 20, 720, 405);
  zx::Button& info = CreateButton(world, page, "ExitPageInfo", "i", 400, 270, 56, 56, palette::kSecondary);
  info.AddSceneListener(presenter, "OnShowInfoExitPage");
  QuitButton(world, page, "ExitPageQuit", -140, -260);
  HideAllButton(world, page, presenter, "ExitPagePlayOn", "PLAY ON", 140, -260);
  // Lies over the middle of the exit picture, with the same centre and width. It is created after
  // the picture and starts hidden, until the info button's handler has the presenter deal with it.
  zx::Image& infoCard = ::Card(world, page, "InfoCard", 0, 20, 720, 150, palette::kHeaderStrip);
  Label(world, infoCard.gameObject(), "InfoText", "Another game from the makers of Zentharox.", 26, 0, 22,
        palette::kBody);
  Label(world, infoCard.gameObject(), "InfoHint", "Tap its picture to open it in the store.", 22, 0, -24,
        palette::kMuted);
  infoCard.gameObject().SetActive(false);
  presenter.exitPage = page;
  presenter.exitPageInfoContent = {zx::ObjectRef(infoCard.gameObject())};
}

void BuildExitPage2(zx::World& world, zx::GameObject& canvas, JAdsHandler& presenter, JMoreGameList& list) {
  zx::GameObject& page = Screen(world, canvas, "ExitPage2");
  Dim(world, page);
  Card(world, page, 1180, 620);
  Heading(world, page, "BEFORE YOU GO", 255);
  Label(world, page, "Hint", "More fights from the makers of Zentharox", 24, 0, 190, palette::kMuted);
  for (int i = 0; i < static_cast<int>(JMoreGameList::kExitPageSlots); ++i) {
    // Steps of 270 leave 40 between the 230 wide slots. The start of -405 centres a row of four
    // (-405, -135, 135, 405), so a different kExitPageSlots needs a different start.
    const float x = -405 + i * 270.0f;
    list.exitPics.push_back(PictureSlot(world, page, "ExitGame" + std::to_string(i), x, 40, 230, 230));
    // A download button's face: it takes taps once its game's picture came.
    zx::Image& download = Rect(world, page, "Download" + std::to_string(i), x, -115, 230, 56, palette::kGood);
    download.look = zx::Image::Look::Button;
    // The label is narrowed to the button's width, since Label makes it as wide as the canvas.
    Label(world, download.gameObject(), "Label", "DOWNLOAD", 24, 0, 0, palette::kWhite, true).width = 230;
    // Filled in the same pass as exitPics, so index i in both lists means the same game.
    list.downloadPics.push_back(download);
  }
  QuitButton(world, page, "ExitPage2Quit", -140, -235);
  HideAllButton(world, page, presenter, "ExitPage2PlayOn", "PLAY ON", 140, -235);
  presenter.exitpage2 = page;
}

void BuildBigAd(zx::World& world, zx::GameObject& canvas, JAdsHandler& presenter, BigAd2017& panel) {
  zx::GameObject& screen = Screen(world, canvas, "BigAd");
  Dim(world, screen);
  zx::Image& picture = PictureSlot(world, screen, "BigAdPicture", 0, 10, 1024, 576);
  panel.bigAdPic = picture;
  // Centred near the picture's top right corner at (512, 298), so it straddles the edge and covers
  // little of the picture. It has a handler of its own instead of HideAll.
  zx::Button& close = CreateButton(world, screen, "CloseBigAd", "X", 490, 275, 64, 64, palette::kPrimary, 32);
  close.AddSceneListener(presenter, "OnCloseBigAd");
  Label(world, screen, "Sponsor", "FROM THE MAKERS OF ZENTHAROX", 22, 0, -315, palette::kMuted, true);
  presenter.bigAd = screen;
}

// Has no dim layer or card, unlike the other screens, so the scene around the banner stays in
// view.
void BuildSmallBanner(zx::World& world, zx::GameObject& canvas, JAdsHandler& presenter, SmallAd2017& banner) {
  zx::GameObject& screen = Screen(world, canvas, "SmallAd");
  // Square, as the listed games' pictures are.
  banner.adPic = PictureSlot(world, screen, "SmallAdPicture", 530, -250, 190, 190);
  zx::Button& close = CreateButton(world, screen, "CloseSmallAd", "x", 610, -170, 36, 36, palette::kQuiet, 22);
  close.AddSceneListener(presenter, "HideAll");
  presenter.smallAd = screen;
}

}  // namespace

// Everything made here ends up under adsParent, so it shares that object's lifetime.
void CreatePromoObjects(zx::World& world, zx::GameObject& adsParent) {
  world.CreateObject("AdsDataHelper", &adsParent).AddComponent<AdsDataHelper>();
  zx::GameObject& presenterObject = world.CreateObject("JAdsHandler", &adsParent);
  auto& presenter = presenterObject.AddComponent<JAdsHandler>();
  auto& list = presenterObject.AddComponent<JMoreGameList>();
  auto& bigAd = presenterObject.AddComponent<BigAd2017>();
  auto& smallAd = presenterObject.AddComponent<SmallAd2017>();
  // The holder template has no picture of its own, so a failed download
  // leaves its game out instead of showing a stand-in.
  auto& holderTemplate = world.CreateObject("GuiTextuerHolder", &presenterObject).AddComponent<PictureHolder>();
  // The list and the big ad share this one template object; a change to it reaches both.
  list.GuiTextuerHolder = holderTemplate;
  bigAd.GuiTextuerHolder = holderTemplate;
  bigAd.canclickable = true;

  // Made by hand because CreateCanvasObject takes no parent and would leave the canvas outside
  // adsParent.
  zx::GameObject& canvasObject = world.CreateObject("AdsCanvas", &adsParent);
  auto& canvas = canvasObject.AddComponent<zx::Canvas>();
  canvas.sortOrder = kPromoSortOrder;
  // Only the canvas component is disabled; its object stays active. To show a screen, both the
  // canvas and that screen's root have to be switched on.
  canvas.SetEnabled(false);
  presenter.canvas_Ads = canvas;
  zx::GameObject& camera = world.CreateObject("AdsCamera", &adsParent);
  camera.SetActive(false);
  presenter.camera_Ads = camera;
  presenter.adsParent = adsParent;

  BuildMoreGames(world, canvasObject, presenter, list);
  BuildExitPage(world, canvasObject, presenter, list);
  BuildExitPage2(world, canvasObject, presenter, list);
  BuildBigAd(world, canvasObject, presenter, bigAd);
  BuildSmallBanner(world, canvasObject, presenter, smallAd);
}
