// The "MenuOld" scene, the older menu (chosen with --menu legacy): its
// controller MenuOld with the main menu's four scaling parts, the sliding
// settings, store, map, level and hero panels, the daily reward, the message
// popup, the loading page and the exit page.
//
// Panels rest where MenuOld's exit tweens leave them (off screen to the side,
// or scaled to nothing), so nothing of a page can be pressed before the
// controller brings it in. Each panel's widgets are placed inside it in
// canvas units, around the canvas centre where the panel comes to rest.
#include <algorithm>
#include <string>
#include <vector>

#include "menus/LevelButton.h"
#include "menus/MenuOld.h"
#include "menus/ModeButton.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/FillBar.h"
#include "scenes/DailyRewardBuilder.h"
#include "scenes/Palette.h"
#include "scenes/PopUpBuilder.h"
#include "scenes/SceneWidgets.h"
#include "scenes/heroes/HeroCatalog.h"

namespace {

using namespace palette;

// Places and sizes below are in canvas units: a widget is placed by its centre, counted from its
// parent's centre with y upwards.
constexpr float kCanvasW = zx::Canvas::kReferenceWidth;
constexpr float kCanvasH = zx::Canvas::kReferenceHeight;
// Shared by the coin display and the map page's BACK button, so that they sit on one line.
constexpr float kTopRowY = 318;
// Has to agree with LevelData::kLevelsPerMap, since the tiles pass global level numbers to the
// menu. Fifteen also fills the tile grid exactly, three rows of five.
constexpr int kLevelsPerMap = 15;

// ---- Look ---------------------------------------------------------------------------

constexpr zx::Color kNightHigh{0.06f, 0.05f, 0.14f, 1};
constexpr zx::Color kNightLow{0.2f, 0.09f, 0.2f, 1};
constexpr zx::Color kMoon{0.98f, 0.92f, 0.74f, 1};
constexpr zx::Color kMoonGlow{0.98f, 0.92f, 0.74f, 0.3f};
constexpr zx::Color kTower{0.05f, 0.05f, 0.09f, 1};
constexpr zx::Color kWindow{1.0f, 0.78f, 0.35f, 0.85f};
constexpr zx::Color kBrick{0.36f, 0.14f, 0.1f, 1};
constexpr zx::Color kMortar{0.22f, 0.08f, 0.07f, 1};
constexpr zx::Color kAsphalt{0.12f, 0.11f, 0.12f, 1};
constexpr zx::Color kLine{0.85f, 0.75f, 0.3f, 1};
constexpr zx::Color kGoldFrame{0.72f, 0.52f, 0.14f, 1};
constexpr zx::Color kMapOne{0.16f, 0.45f, 0.3f, 1};
constexpr zx::Color kMapTwo{0.55f, 0.24f, 0.16f, 1};
constexpr zx::Color kLevelTile{0.22f, 0.3f, 0.5f, 1};
// Partly clear, so the tile or map card under it still shows.
constexpr zx::Color kLockShade{0.03f, 0.03f, 0.06f, 0.62f};
constexpr zx::Color kLockMetal{0.62f, 0.64f, 0.7f, 1};
constexpr zx::Color kSkin{0.93f, 0.74f, 0.58f, 1};
constexpr zx::Color kHair{0.16f, 0.1f, 0.07f, 1};
constexpr zx::Color kGoogle{0.86f, 0.27f, 0.22f, 1};
constexpr zx::Color kFacebook{0.23f, 0.35f, 0.6f, 1};
constexpr zx::Color kWhatsApp{0.15f, 0.6f, 0.35f, 1};
constexpr zx::Color kChannel{0.8f, 0.1f, 0.1f, 1};

zx::Color Shade(zx::Color c, float f) {
  return {std::min(1.0f, c.r * f), std::min(1.0f, c.g * f), std::min(1.0f, c.b * f), c.a};
}

// An empty object at (x, y) that a page moves or scales as one.
zx::GameObject& Group(zx::World& world, zx::GameObject& parent, const std::string& name, float x, float y) {
  // Children count from the group's centre, so a tween on the group carries the whole page without
  // touching them.
  zx::GameObject& group = world.CreateObject(name, &parent);
  group.transform().localPosition = {x, y, 0};
  return group;
}

// A part of the main menu, scaled to nothing until the menu scales it in.
zx::GameObject& MenuPart(zx::World& world, zx::GameObject& parent, const std::string& name, float x, float y) {
  zx::GameObject& part = Group(world, parent, name, x, y);
  part.transform().localScale = {0, 0, 1};
  return part;
}

// A panel with a gold rim and a heading strip, the older menu's frame.
void Frame(zx::World& world, zx::GameObject& parent, float w, float h, const std::string& heading) {
  // Drawn back to front. The rim is 10 units larger than the card, so 5 show on each side. The
  // heading takes the top 84 units, which leaves a page of height 500 the space below y = 166 for
  // its own widgets.
  RoundedRect(world, parent, "Rim", 0, 0, w + 10, h + 10, kGoldFrame);
  Card(world, parent, "Frame", 0, 0, w, h, kPanel);
  RoundedRect(world, parent, "HeadingStrip", 0, h / 2 - 40, w - 8, 72, kHeaderStrip);
  Label(world, parent, "Heading", heading, 44, 0, h / 2 - 40, kTitle, true);
  Rect(world, parent, "HeadingLine", 0, h / 2 - 82, w, 4, kAccent);
}

zx::Button& Bind(zx::Button& button, MenuOld& menu, const std::string& method, std::vector<zx::Value> args = {}) {
  // The handler goes by name, so the compiler does not notice a renamed method of MenuOld; these
  // strings must change with it. The same button comes back, which lets a call wrap CreateButton
  // and still reach the button afterwards.
  button.AddSceneListener(menu, method, std::move(args));
  return button;
}

// A padlock drawn from blocks: shackle over a body with a keyhole.
void Padlock(zx::World& world, zx::GameObject& parent, float x, float y, float size) {
  // (x, y) is the centre of the body, not of the whole lock: in tenths of `size` it reaches 3.5
  // down and 8 up. At size 64 that is 22.4 below and 51.2 above.
  const float u = size / 10;
  Rect(world, parent, "ShackleLeft", x - 3 * u, y + 5 * u, 1.4f * u, 5 * u, kLockMetal);
  Rect(world, parent, "ShackleRight", x + 3 * u, y + 5 * u, 1.4f * u, 5 * u, kLockMetal);
  Rect(world, parent, "ShackleTop", x, y + 7.3f * u, 7.4f * u, 1.4f * u, kLockMetal);
  // Drawn after the shackle, whose legs begin at 2.5 u, so the body, which reaches up to 3.5 u,
  // hides their lower ends.
  Rect(world, parent, "LockBody", x, y, 10 * u, 7 * u, kGold);
  Rect(world, parent, "Keyhole", x, y + 0.5f * u, 1.6f * u, 3 * u, kDarkText);
}

// The gold coin the window draws by code (platform/render/DrawnPictures), as on the current menu.
void Coin(zx::World& world, zx::GameObject& parent, const std::string& name, float x, float y, float size) {
  Rect(world, parent, name, x, y, size, size, {1, 1, 1, 1}).sprite = "coin";
}

// ---- Backdrop --------------------------------------------------------------------------

zx::Color Blend(zx::Color a, zx::Color b, float f) {
  // f = 0 gives a and f = 1 gives b; the range is not enforced. The result is opaque whatever the
  // two alphas are.
  return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, 1};
}

void SkyAndMoon(zx::World& world, zx::GameObject& arena) {
  constexpr int kBands = 6;
  for (int i = 0; i < kBands; ++i) {
    // Dividing by kBands - 1 gives the first band kNightHigh and the last kNightLow, in steps of
    // 0.2; kBands must therefore stay above 1.
    const zx::Color band = Blend(kNightHigh, kNightLow, static_cast<float>(i) / (kBands - 1));
    // Bands are 100 apart but 101 high: the overlap of 1 keeps seams from opening between them.
    Rect(world, arena, "Sky" + std::to_string(i + 1), 0, 330 - 100.0f * i, kCanvasW, 101, band);
  }
  // A round moon from overlapping bars, in a soft halo.
  constexpr float x = -470, y = 250;
  Rect(world, arena, "MoonGlow", x, y, 250, 250, kMoonGlow).look = zx::Image::Look::Shadow;
  // The corners of the three bars lie about 58, 59 and 58 units from the centre, so together they
  // pass for a circle.
  Rect(world, arena, "MoonWide", x, y, 96, 64, kMoon);
  Rect(world, arena, "MoonTall", x, y, 64, 96, kMoon);
  Rect(world, arena, "Moon", x, y, 84, 84, kMoon);
  Rect(world, arena, "MoonShadow", x + 18, y + 14, 22, 18, Shade(kMoon, 0.9f));
}

// Towers standing on the wall's top, with lit windows in a grid (every third one dark).
void Skyline(zx::World& world, zx::GameObject& arena) {
  constexpr float kBase = -150;
  // Each entry is centre x, width and height. kBase is the top of the wall drawn by WallAndStreet,
  // -195 + 45, so the two must move together.
  const float towers[][3] = {{-560, 140, 300}, {-400, 120, 220}, {-250, 170, 340}, {-60, 130, 260},
                             {110, 160, 310},  {290, 120, 200},  {560, 150, 280}};
  int n = 0;
  for (const auto& [x, w, h] : towers) {
    const std::string name = "Tower" + std::to_string(++n);
    // Placed by its centre, so half the height is added to stand the tower on kBase.
    zx::GameObject& tower = Rect(world, arena, name, x, kBase + h / 2, w, h, kTower).gameObject();
    int window = 0;
    // Windows are children of the tower and count from its centre. The first tower, 140 by 300,
    // gets rows from -120 to 90 and columns from -48 to 54, six by four. The counter moves on for
    // dark windows too, and adding n shifts the dark ones from tower to tower; in the first,
    // windows 2, 5, 8 and so on stay dark.
    for (float wy = 30 - h / 2; wy < h / 2 - 20; wy += 42)
      for (float wx = 22 - w / 2; wx < w / 2 - 14; wx += 34)
        if ((++window + n) % 3 != 0) Rect(world, tower, "Window" + std::to_string(window), wx, wy, 14, 18, kWindow);
  }
}

void WallAndStreet(zx::World& world, zx::GameObject& arena) {
  // The wall spans -240 to -150, its foot on the street's upper edge and its top under the towers;
  // the mortar lines sit at -165, -195 and -225.
  Rect(world, arena, "Wall", 0, -195, kCanvasW, 90, kBrick);
  for (int row = 0; row < 3; ++row)
    Rect(world, arena, "Mortar" + std::to_string(row + 1), 0, -165 - 30.0f * row, kCanvasW, 3, kMortar);
  Rect(world, arena, "Street", 0, -300, kCanvasW, 120, kAsphalt);
  for (int i = 0; i < 8; ++i)
    Rect(world, arena, "Lane" + std::to_string(i + 1), -560 + 160.0f * i, -300, 80, 6, kLine);
}

// A street at night under a full moon, behind every panel.
void CreateBackdrop(zx::World& world, zx::GameObject& canvas) {
  zx::GameObject& arena = world.CreateObject("Arena", &canvas);
  // Later calls draw over earlier ones, so the sky has to come first and the street last.
  SkyAndMoon(world, arena);
  Skyline(world, arena);
  WallAndStreet(world, arena);
}

// ---- Main menu -----------------------------------------------------------------------------

void CreateMainMenu(zx::World& world, zx::GameObject& canvas, MenuOld& menu) {
  // Each part is a group of its own because the menu scales them through these four references; a
  // widget left outside a part would stay on screen while the part is gone.
  zx::GameObject& title = MenuPart(world, canvas, "TitleMenu", 0, 185);
  RoundedRect(world, title, "LogoRim", 0, 0, 700, 170, kGoldFrame);
  Card(world, title, "LogoPlate", 0, 0, 690, 160, kPanel);
  Label(world, title, "Logo", "ZENTHAROX", 96, 0, 18, kTitle, true);
  Rect(world, title, "Ribbon", 0, -52, 300, 40, kAccent);
  Label(world, title, "Classic", "CLASSIC BRAWL", 26, 0, -52, kGold, true);
  menu.title_Menu = title;

  zx::GameObject& play = MenuPart(world, canvas, "PlayMenu", 0, -5);
  Bind(CreateButton(world, play, "PlayButton", "PLAY", 0, 0, 380, 110, kPrimary, 56), menu, "OnPlayAtMenu");
  menu.play_Menu = play;

  zx::GameObject& setting = MenuPart(world, canvas, "SettingMenu", -300, -160);
  Bind(CreateButton(world, setting, "SettingsButton", "SETTINGS", 0, 0, 280, 74, kSecondary, 30), menu,
       "OnSettingsClick");
  Bind(CreateButton(world, setting, "RateButton", "RATE", -72, -80, 136, 56, kQuiet, 24), menu, "OnRate");
  Bind(CreateButton(world, setting, "MoreGamesButton", "MORE", 72, -80, 136, 56, kQuiet, 24), menu, "OnMoreGames");
  menu.setting_Menu = setting;

  zx::GameObject& store = MenuPart(world, canvas, "StoreMenu", 300, -160);
  zx::Button& shop = Bind(CreateButton(world, store, "StoreButton", "STORE", 0, 0, 280, 74, kGood, 30), menu, "OnShop");
  Coin(world, shop.gameObject(), "Coin", -100, 0, 30);
  // This 500 and the one in the store's video row are separate texts for the same handler,
  // OnFreeCoins, and must be changed together.
  Bind(CreateButton(world, store, "FreeCoinsButton", "FREE COINS  +500", 0, -80, 280, 56, kQuiet, 22), menu,
       "OnFreeCoins");
  menu.store_Menu = store;
}

// The coin balance and the store's "+", over every page.
void CreateCoinDisplay(zx::World& world, zx::GameObject& canvas, MenuOld& menu) {
  zx::GameObject& hud = world.CreateObject("Hud", &canvas);
  Rect(world, hud, "CoinFrame", 500, kTopRowY, 260, 58, {0, 0, 0, 0.55f});
  Coin(world, hud, "CoinIcon", 400, kTopRowY, 36);
  zx::Text& coins = Label(world, hud, "CoinsText", "0", 32, 495, kTopRowY, kGold, true);
  // Centred on 495, the box ends at 565, short of the "+" button, which begins at 578.
  coins.width = 140;
  menu.coinsText = coins;
  zx::Button& plus = Bind(CreateButton(world, hud, "PlusStoreButton", "+", 602, kTopRowY, 48, 48, kGold, 36), menu,
                          "OnPlusStore");
  Caption(plus).color = kDarkText;
}

// ---- Settings and store ------------------------------------------------------------------------

// A sign-in row: the service's badge (its picture switches with the sign-in state) and its button.
zx::Image& SignInRow(zx::World& world, zx::GameObject& panel, MenuOld& menu, const std::string& name,
                     const std::string& caption, const char* handler, float y, zx::Color colour, const char* mark) {
  zx::Image& badge = RoundedRect(world, panel, name + "Badge", -190, y, 64, 64, colour);
  // The mark hangs on the badge, not on the page, so it follows the badge and is given the same
  // width.
  Label(world, badge.gameObject(), "Mark", mark, 40, 0, 0, kWhite, true).width = 64;
  Bind(CreateButton(world, panel, name + "Button", caption, 60, y, 380, 64, kSecondary, 26), menu, handler);
  return badge;
}

void CreateSettingsPage(zx::World& world, zx::GameObject& canvas, MenuOld& menu) {
  zx::GameObject& page = Group(world, canvas, "SettingsPage", -2048, 0);
  Frame(world, page, 640, 500, "SETTINGS");
  menu.signGImage = SignInRow(world, page, menu, "SignInGoogle", "SIGN IN - GAMES", "SignInGoogle", 110, kGoogle, "G");
  menu.signFImage = SignInRow(world, page, menu, "SignInFacebook", "SIGN IN - SOCIAL", "SignInFacebook", 30,
                              kFacebook, "f");
  Label(world, page, "SignInHint", "First sign-in with each: 250 coins", 22, 0, -30, kMuted);
  Bind(CreateButton(world, page, "SettingsRateButton", "RATE US", -120, -110, 220, 60, kQuiet, 24), menu, "OnRate");
  Bind(CreateButton(world, page, "SettingsMoreGamesButton", "MORE GAMES", 120, -110, 220, 60, kQuiet, 24), menu,
       "OnMoreGames");
  Bind(CreateButton(world, page, "SettingsCloseButton", "CLOSE", 0, -195, 240, 62, kPrimary, 28), menu,
       "OnSettingsClose");
  menu.settingsPage = page;
}

// One way to earn coins: what to do, what it pays, and its button.
zx::Button& StoreRow(zx::World& world, zx::GameObject& parent, MenuOld& menu, const std::string& name,
                     const std::string& what, const std::string& pays, const char* handler, float y, zx::Color colour) {
  // The columns are fixed, from left to right: stripe to -314, text from -300 to 80, coin around
  // 120, amount from 130 to 230, button from 225 to 325. A longer text has to take its room from
  // the neighbours.
  zx::GameObject& row = Group(world, parent, name, 0, y);
  Rect(world, row, "Row", 0, 0, 660, 66, kRow);
  Rect(world, row, "Stripe", -322, 0, 16, 66, colour);
  zx::Text& label = Label(world, row, "What", what, 26, -110, 0, kBody, true);
  label.width = 380;
  label.align = zx::Text::Align::Left;
  Coin(world, row, "Coin", 120, 0, 26);
  zx::Text& amount = Label(world, row, "Pays", pays, 26, 180, 0, kGold, true);
  amount.width = 100;
  return Bind(CreateButton(world, row, name + "Button", "GET", 275, 0, 100, 50, colour, 24), menu, handler);
}

void CreateStorePage(zx::World& world, zx::GameObject& canvas, MenuOld& menu) {
  zx::GameObject& page = Group(world, canvas, "StorePage", -2048, 0);
  Frame(world, page, 740, 540, "FREE COINS");
  // Rows are 66 high and 75 apart, which leaves gaps of 9. The fourth place, y = -95, is shared by
  // the two rows that take turns.
  StoreRow(world, page, menu, "StoreVideo", "Watch a video", "500", "OnFreeCoins", 130, kSecondary);
  StoreRow(world, page, menu, "StoreShare", "Share with a friend", "200", "OnWhatsAppShare", 55, kWhatsApp);
  StoreRow(world, page, menu, "StoreGroupShare", "Share with a group", "1000", "OnWhatsAppGroupShare", -20, kWhatsApp);
  // One of the two shows: the channel until it is subscribed, then the free credit.
  zx::GameObject& subscribe = Group(world, page, "YoutubeSubscribe", 0, 0);
  StoreRow(world, subscribe, menu, "StoreSubscribe", "Subscribe to our channel", "1000", "OnYoutubeSubscribe", -95,
           kChannel);
  menu.youtubeSubs_LS = subscribe;
  zx::GameObject& credit = Group(world, page, "FreeCredit", 0, 0);
  StoreRow(world, credit, menu, "StoreFreeCredit", "Free credit offers", "+", "OnFreeCredit", -95, kGood);
  // Both groups stand at the page's centre with their rows at -95, so they would cover each other;
  // only the channel's starts out active.
  credit.SetActive(false);
  menu.freecredit_LS = credit;
  Bind(CreateButton(world, page, "StoreCloseButton", "CLOSE", 0, -210, 240, 62, kPrimary, 28), menu, "OnStoreClose");
  menu.storePage = page;
}

// ---- Maps and levels ------------------------------------------------------------------------------

// A label on one of a button's looks, as wide as the button.
zx::Text& LookLabel(zx::World& world, zx::GameObject& look, float width, const std::string& name,
                    const std::string& text, int fontSize, float y, zx::Color color) {
  // The label hangs on the look rather than on the button, so it shows and hides with that look.
  zx::Text& label = Label(world, look, name, text, fontSize, 0, y, color, true);
  label.width = width;
  return label;
}

void CreateMapCard(zx::World& world, zx::GameObject& page, MenuOld& menu, int map, float x, zx::Color colour,
                   const std::string& levels) {
  const std::string name = "Map" + std::to_string(map);
  // The map number travels as the argument of OnModeClick, so one handler serves both cards;
  // modeNo below must hold the same number.
  zx::Button& button = Bind(CreateButton(world, page, name + "Button", "MAP " + std::to_string(map), x, -20, 440,
                                         300, colour, 52),
                            menu, "OnModeClick", {zx::Value(map)});
  // The caption leaves the centre to make room for the level range at 30 and the open or locked
  // look below.
  Caption(button).transform().localPosition.y = 80;
  ButtonLabel(world, button, "Levels", levels, 26, 30, kMuted);
  ModeButton& mode = button.gameObject().AddComponent<ModeButton>();
  mode.modeNo = map;
  // Neither look is hidden here: ModeButton gets both, along with the map number to go by.
  zx::GameObject& open = world.CreateObject("Open", &button.gameObject());
  LookLabel(world, open, 440, "OpenLabel", "OPEN", 34, -70, kGold);
  zx::GameObject& locked = world.CreateObject("Locked", &button.gameObject());
  Rect(world, locked, "Shade", 0, 0, 440, 300, kLockShade);
  Padlock(world, locked, 0, -40, 64);
  // Taken from the menu's own table while the scene is built, so the caption shows the count as it
  // stands at that moment.
  const int videos = MenuRewards::At(menu.watchCount_Mode, map);
  LookLabel(world, locked, 440, "Unlock", "TAP: " + std::to_string(videos) + " VIDEOS UNLOCK IT", 22, -112, kGold);
  mode.unlockObj = open;
  mode.lockObj = locked;
}

void CreateModeSelectionPage(zx::World& world, zx::GameObject& canvas, MenuOld& menu) {
  zx::GameObject& page = Group(world, canvas, "ModeSelectionPage", -2054, 0);
  Rect(world, page, "Dim", 0, 0, kCanvasW, kCanvasH, kDim);
  Label(world, page, "Title", "SELECT MAP", 56, 0, 225, kTitle, true);
  Rect(world, page, "TitleLine", 0, 185, 420, 5, kAccent);
  CreateMapCard(world, page, menu, 1, -250, kMapOne, "LEVELS 1 TO 15");
  CreateMapCard(world, page, menu, 2, 250, kMapTwo, "LEVELS 16 TO 30");
  Bind(CreateButton(world, page, "MapCloseButton", "BACK", -520, kTopRowY, 170, 58, kSecondary, 26), menu,
       "OnModeSelectioniClose");
  menu.modeSelectionPage = page;
}

// A level tile with the global level number: open, "BEST" and the score;
// locked, a shade with a padlock and the videos that unlock it.
void CreateLevelTile(zx::World& world, zx::GameObject& grid, MenuOld& menu, int level, int slot) {
  constexpr float kTileW = 190, kTileH = 118;
  // Slots fill rows of five from the upper left. Level 23 is slot 7 of map 2: column 2, row 1, so
  // its tile is centred at x = 0, y = -30. Steps of 210 and 140 leave gaps of 20 and 22 between
  // the tiles.
  const int column = slot % 5, row = slot / 5;
  zx::Button& button = Bind(CreateButton(world, grid, "Level" + std::to_string(level) + "Button",
                                         "LEVEL " + std::to_string(level), -420 + 210.0f * column, 110 - 140.0f * row,
                                         kTileW, kTileH, kLevelTile, 28),
                            menu, "OnLevelClick", {zx::Value(level)});
  zx::Text& caption = Caption(button);
  // Raised above the centre, clear of the score strip that fills y = -52 to 0.
  caption.transform().localPosition.y = 30;
  LevelButton& tile = button.gameObject().AddComponent<LevelButton>();
  tile.levelNo = level;
  tile.levelText = caption;
  zx::GameObject& open = world.CreateObject("Open", &button.gameObject());
  Rect(world, open, "ScoreStrip", 0, -26, kTileW - 16, 52, {0.12f, 0.17f, 0.3f, 1});
  LookLabel(world, open, kTileW, "BestCaption", "BEST", 20, -12, kMuted);
  tile.bextscoreText = LookLabel(world, open, kTileW, "BestScore", "----", 24, -38, kGold);
  tile.unlockObj = open;
  zx::GameObject& locked = world.CreateObject("Locked", &button.gameObject());
  Rect(world, locked, "Shade", 0, 0, kTileW, kTileH, kLockShade);
  Padlock(world, locked, -40, -30, 34);
  zx::Text& videos = LookLabel(world, locked, kTileW / 2, "Videos", "", 26, -28, kGold);
  // LookLabel centres its text, so this one is moved aside: its box begins at -11.5, to the right
  // of the padlock, whose body ends at -23.
  videos.transform().localPosition.x = 36;
  tile.watchCountTxt = videos;
  tile.lockObj = locked;
}

void CreateLevelSelectionPage(zx::World& world, zx::GameObject& canvas, MenuOld& menu) {
  zx::GameObject& page = Group(world, canvas, "LevelSelectionPage", -2500, 0);
  page.SetActive(false);  // the controller activates it as it brings it in
  Rect(world, page, "Dim", 0, 0, kCanvasW, kCanvasH, kDim);
  Label(world, page, "Title", "SELECT LEVEL", 56, 0, 240, kTitle, true);
  // An empty reference fills index 0, so the grids appended below can be found by map number, from
  // 1 up.
  menu.modesLevels.assign(1, zx::ObjectRef());
  for (int map = 1; map <= MenuOld::kMapCount; ++map) {
    zx::GameObject& grid = Group(world, page, "Map" + std::to_string(map) + "Levels", 0, 0);
    // Map 1 begins at level 1 and map 2 at 1 * 15 + 1 = 16, whose heading then ends at 16 + 14 =
    // 30.
    const int first = (map - 1) * kLevelsPerMap + 1;
    Label(world, grid, "MapName",
          "MAP " + std::to_string(map) + "  -  LEVELS " + std::to_string(first) + " TO " +
              std::to_string(first + kLevelsPerMap - 1),
          26, 0, 195, kGold, true);
    for (int slot = 0; slot < kLevelsPerMap; ++slot) CreateLevelTile(world, grid, menu, first + slot, slot);
    // The grids lie on top of each other, so they start hidden until one map is chosen.
    grid.SetActive(false);
    menu.modesLevels.emplace_back(grid);
  }
  menu.levelSelectionpage = page;

  // A child of the canvas rather than of the page, so the bar can move up on its own while the
  // page comes from the side. With the group at y = -500 the bar rests at -818; with the group at
  // 0 it sits at -318.
  zx::GameObject& bottom = Group(world, canvas, "BottomLs", 0, -500);
  Rect(world, bottom, "Bar", 0, -318, kCanvasW, 84, kHeaderStrip);
  Bind(CreateButton(world, bottom, "LevelCloseButton", "BACK", -520, -318, 170, 58, kSecondary, 26), menu,
       "OnLevelSelectionClose");
  Label(world, bottom, "Hint", "Locked levels open with videos: tap one", 22, 120, -318, kMuted);
  menu.bottom_ls = bottom;
}

// ---- Hero page ----------------------------------------------------------------------------------------

// A hero from the waist up with raised fists, in the hero's colour, `height` units tall.
void DrawHeroBust(zx::World& world, zx::GameObject& parent, const HeroProfile& hero, float height) {
  // The blocks are laid out on a grid, 30 units to the `height`, from the belt's foot at -15 to
  // the top of the hair at 12.5. At 260 a unit is 8.67, so the torso becomes about 139 wide.
  const float u = height / 30;
  // Belt, headband and chest are shades of the hero's colour, so a new colour in the profile
  // changes the whole outfit.
  const zx::Color body = hero.colour, dark = Shade(hero.colour, 0.55f), light = Shade(hero.colour, 1.25f);
  struct Block {
    const char* name;
    float x, y, w, h;
    zx::Color color;
  };
  // The order is the drawing order: the fists must follow the torso, and the headband the head and
  // hair, or they would be covered.
  const Block blocks[] = {
      {"Torso", 0, -8, 16, 14, body},
      {"Chest", 0, -5, 10, 6, light},
      {"Belt", 0, -14, 16.4f, 2, dark},
      {"ArmLeft", -10, -7, 4.4f, 9, body},
      {"ArmRight", 10, -7, 4.4f, 9, body},
      {"ForearmLeft", -7.4f, -2.4f, 6, 3.6f, body},
      {"ForearmRight", 7.4f, -1.4f, 6, 3.6f, body},
      {"FistLeft", -3.6f, -2, 4.4f, 4.4f, kSkin},
      {"FistRight", 3.8f, -1, 4.4f, 4.4f, kSkin},
      {"Neck", 0, 0.5f, 4, 2.5f, kSkin},
      {"Head", 0, 6.5f, 9, 9.5f, kSkin},
      {"Hair", 0, 11.2f, 10, 2.6f, kHair},
      {"Headband", 0, 9.4f, 9.4f, 1.4f, dark},
      {"BandTail", 6, 8.2f, 3.4f, 1.2f, dark},
      {"EyeLeft", -2, 6.8f, 1.4f, 1.2f, kDarkText},
      {"EyeRight", 2, 6.8f, 1.4f, 1.2f, kDarkText},
      {"Mouth", 0, 3.8f, 3, 0.6f, Shade(kSkin, 0.6f)},
  };
  for (const Block& b : blocks) Rect(world, parent, b.name, b.x * u, b.y * u, b.w * u, b.h * u, b.color);
}

zx::FillBar& StatBar(zx::World& world, zx::GameObject& parent, const std::string& name, const std::string& caption,
                     float y) {
  zx::Text& label = Label(world, parent, name + "Label", caption, 24, -170, y, kMuted, true);
  // A box of 160 around -170 starts the captions at -250, so the three of them line up whatever
  // their lengths.
  label.width = 160;
  label.align = zx::Text::Align::Left;
  zx::GameObject& object = world.CreateObject(name, &parent);
  object.transform().localPosition = {70, y, 0};
  zx::FillBar& bar = object.AddComponent<zx::FillBar>();
  bar.width = 280;
  bar.height = 22;
  bar.color = kGold;
  return bar;
}

void CreateHeroCard(zx::World& world, zx::GameObject& page, MenuOld& menu) {
  zx::GameObject& card = Group(world, page, "HeroCard", -290, 10);
  RoundedRect(world, card, "Rim", 0, 0, 390, 450, kGoldFrame);
  Card(world, card, "Frame", 0, 0, 380, 440, kPanel);
  Rect(world, card, "Spotlight", 0, 20, 260, 300, kRow);
  // Index 0 stays empty, as for the level grids: hero numbers start at 1 and serve as the index.
  menu.player.assign(1, zx::ObjectRef());
  // kLastTableHero is included, so HeroCatalog must have a hero for each number up to it.
  for (int number = 1; number <= MenuOld::kLastTableHero; ++number) {
    const HeroProfile& hero = HeroCatalog::Get(number);
    zx::GameObject& model = Group(world, card, "Hero" + std::to_string(number), 0, 40);
    DrawHeroBust(world, model, hero, 260);
    Rect(world, model, "NamePlate", 0, -195, 300, 54, kHeaderStrip);
    Label(world, model, "Name", hero.name, 34, 0, -195, kTitle, true).width = 300;
    // The models share one place, so just one of them may be active at a time; here it is hero 1.
    model.SetActive(number == 1);
    menu.player.emplace_back(model);
  }
  Bind(CreateButton(world, card, "NextHeroButton", ">", 160, 40, 52, 120, kSecondary, 44), menu, "OnNextPlayerIndex");
}

void CreateHeroInfo(zx::World& world, zx::GameObject& page, MenuOld& menu) {
  zx::GameObject& info = Group(world, page, "HeroInfo", 250, 10);
  RoundedRect(world, info, "Rim", 0, 0, 530, 450, kGoldFrame);
  Card(world, info, "Frame", 0, 0, 520, 440, kPanel);
  Label(world, info, "StatsTitle", "FIGHTER STATS", 32, 0, 180, kTitle, true);
  menu.strengthbar = StatBar(world, info, "StrengthBar", "STRENGTH", 115);
  menu.puchbar = StatBar(world, info, "PunchBar", "PUNCH", 65);
  menu.kickbar = StatBar(world, info, "KickBar", "KICK", 15);

  // LockedHero and UnlockedHero fill the same space under the bars and are exchanged as whole
  // groups. A widget that belongs to one state must hang on that group, not on `info`, or it would
  // show in both.
  zx::GameObject& locked = Group(world, info, "LockedHero", 0, 0);
  Coin(world, locked, "PriceCoin", -110, -55, 34);
  zx::Text& price = Label(world, locked, "Price", "", 38, 20, -55, kGold, true);
  price.width = 220;
  menu.price_player = price;
  Bind(CreateButton(world, locked, "BuyHeroButton", "BUY", -125, -150, 220, 84, kGood, 32), menu, "OnBuyPlayer");
  zx::Button& free = Bind(CreateButton(world, locked, "FreeHeroButton", "VIDEOS", 125, -150, 220, 84, kSecondary, 24),
                          menu, "OnFreeUnlockPlayer");
  // Moved up to leave the lower part of the button to the Remaining text at -18.
  Caption(free).transform().localPosition.y = 18;
  menu.watchText_Player = ButtonLabel(world, free, "Remaining", "", 30, -18, kGold, true);
  menu.lockObj_ps = locked;

  zx::GameObject& unlocked = Group(world, info, "UnlockedHero", 0, 0);
  zx::Image& mark = Rect(world, unlocked, "UnlockedMark", 0, -55, 300, 56, kGood);
  Label(world, mark.gameObject(), "Label", "UNLOCKED", 30, 0, 0, kGold, true).width = 300;
  Bind(CreateButton(world, unlocked, "HeroPlayButton", "FIGHT!", 0, -150, 320, 84, kPrimary, 40), menu,
       "OnPlayAtPlayer");
  unlocked.SetActive(false);
  menu.unlockObj_ps = unlocked;
}

void CreatePlayerSelectionPage(zx::World& world, zx::GameObject& canvas, MenuOld& menu) {
  // This page waits to the right, while the settings, store, map and level pages wait to the left.
  zx::GameObject& page = Group(world, canvas, "PlayerSelection", 2058, 0);
  Rect(world, page, "Dim", 0, 0, kCanvasW, kCanvasH, kDim);
  Label(world, page, "Title", "SELECT HERO", 56, 0, 262, kTitle, true);
  CreateHeroCard(world, page, menu);
  CreateHeroInfo(world, page, menu);
  menu.playerSelection = page;

  // Built like BottomLs: 500 below its place and apart from the page, so that it has its own
  // movement.
  zx::GameObject& bottom = Group(world, canvas, "BottomPs", 0, -500);
  Rect(world, bottom, "Bar", 0, -318, kCanvasW, 84, kHeaderStrip);
  Bind(CreateButton(world, bottom, "HeroCloseButton", "BACK", -520, -318, 170, 58, kSecondary, 26), menu,
       "OnPlayerSelectionClose");
  Label(world, bottom, "Hint", "Buy a hero with coins, or unlock one with videos", 22, 120, -318, kMuted);
  menu.bottom_ps = bottom;
}

// ---- Loading and exit ------------------------------------------------------------------------------------

void CreateLoadingPage(zx::World& world, zx::GameObject& canvas, MenuOld& menu) {
  zx::GameObject& page = world.CreateObject("LoadingPage", &canvas);
  // Already centred on the canvas, so it is kept away by being inactive, not by its place. The
  // exit page works the same way.
  page.SetActive(false);
  Rect(world, page, "Backdrop", 0, 0, kCanvasW, kCanvasH, kBackdrop);
  Label(world, page, "Title", "LOADING...", 64, 0, 30, kTitle, true);
  Rect(world, page, "Line", 0, -20, 360, 6, kAccent);
  Label(world, page, "Hint", "Clear every wave to finish the level", 26, 0, -60, kMuted);
  menu.loadingPage = page;
}

void CreateExitPage(zx::World& world, zx::GameObject& canvas, MenuOld& menu) {
  zx::GameObject& page = world.CreateObject("ExitPage", &canvas);
  page.SetActive(false);
  Rect(world, page, "Dim", 0, 0, kCanvasW, kCanvasH, kDim);
  RoundedRect(world, page, "Rim", 0, 0, 570, 310, kGoldFrame);
  Card(world, page, "Frame", 0, 0, 560, 300, kPanel);
  Label(world, page, "Title", "Quit the game?", 48, 0, 60, kTitle, true);
  Bind(CreateButton(world, page, "ExitYesButton", "Yes", -120, -60, 200, 70, kPrimary, 32), menu, "OnYesQuitTheGame");
  Bind(CreateButton(world, page, "ExitNoButton", "No", 120, -60, 200, 70, kSecondary, 32), menu, "OnNoQuitTheGame");
  menu.exitPage = page;
}

// ---- Scene ------------------------------------------------------------------------------------------------------

void BuildMenuOldScene(zx::World& world) {
  zx::GameObject& controller = world.CreateObject("MenuOldController");
  // The controller comes first because the builders that take `menu` write their references into
  // it, and CreateMapCard also reads its video counts.
  MenuOld& menu = controller.AddComponent<MenuOld>();
  auto& music = world.CreateObject("MenuMusic", &controller).AddComponent<zx::AudioSource>();
  music.clip = "MenuMusic";
  music.loop = true;
  music.playOnAwake = true;
  music.SetEnabled(false);  // the menu switches it on when "Music" is "On"
  menu.bgMusic = music;

  // Back to front.
  zx::GameObject& canvas = CreateCanvasObject(world, "MenuOldCanvas");
  // Objects made later are drawn over earlier ones, so a new page goes in at the depth where it
  // should appear.
  CreateBackdrop(world, canvas);
  CreateMainMenu(world, canvas, menu);
  CreateSettingsPage(world, canvas, menu);
  CreateModeSelectionPage(world, canvas, menu);
  CreateLevelSelectionPage(world, canvas, menu);
  CreatePlayerSelectionPage(world, canvas, menu);
  // After the map, level and hero pages, so the store lies over them when both are on screen.
  CreateStorePage(world, canvas, menu);
  CreateCoinDisplay(world, canvas, menu);
  BuildDailyReward(world, canvas, nullptr);
  // After the pages and the coins, so that a message is not covered by them.
  BuildPopUp(world, &canvas);
  CreateLoadingPage(world, canvas, menu);
  // Over the loading page: the back key may ask to quit while a level loads.
  CreateExitPage(world, canvas, menu);
}

}  // namespace

// Scenes are opened by this name; MenuVariant::kLegacyMenuScene, the way home from the "Game"
// scene, must name the same one.
ZX_SCENE("MenuOld", BuildMenuOldScene);
