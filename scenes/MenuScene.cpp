// The "Menu" scene, opened by the splash, the sign-in scene and the level
// flow: the menu controller with its pages, the camera intro, the daily
// reward panel, the exit page and the loading page.
//
// Every page is a PageTween whose parts are empty "slide" objects: a sliding
// part rests at its parent's origin when shown, so each slide sits at the
// canvas centre and its widgets are placed inside it in canvas units. Parts
// start where their page's exit leaves them (off screen, or scaled to 0) and
// page roots start inactive, so nothing of a page can be pressed before it
// was first tweened in.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "menus/LevelButton.h"
#include "menus/Menu.h"
#include "menus/MenuCamera.h"
#include "menus/ModeButton.h"
#include "menus/PageTween.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CountUpText.h"
#include "platform/ui/ScrollContent.h"
#include "popups/DailyReward.h"
#include "popups/SubTimer.h"
#include "popups/VideoPopUp.h"
#include "profile/MusicOnOff.h"
#include "profile/SoundChoice.h"
#include "profile/ThemeSettings.h"
#include "platform/effects/BrightnessContrastSaturation.h"
#include "profile/SoundOnOff.h"
#include "scenes/PageParts.h"
#include "scenes/Palette.h"
#include "scenes/DailyRewardBuilder.h"
#include "scenes/PopUpBuilder.h"
#include "popups/SubscribeButton.h"
#include "scenes/SceneWidgets.h"
#include "scenes/UnitFigure.h"
#include "scenes/heroes/HeroCatalog.h"

namespace {

using namespace palette;

// ---- Look ---------------------------------------------------------------------

constexpr zx::Color kSky{0.11f, 0.1f, 0.17f, 1};
constexpr zx::Color kStreet{0.19f, 0.13f, 0.11f, 1};
constexpr zx::Color kPavement{0.27f, 0.2f, 0.18f, 1};
constexpr zx::Color kLaneMark{0.55f, 0.48f, 0.3f, 1};
constexpr zx::Color kLevelTile{0.22f, 0.3f, 0.5f, 1};
constexpr zx::Color kMapOne{0.16f, 0.45f, 0.3f, 1};
constexpr zx::Color kMapTwo{0.55f, 0.24f, 0.16f, 1};
constexpr zx::Color kLockShade{0.03f, 0.03f, 0.06f, 0.62f};
constexpr zx::Color kLockMetal{0.62f, 0.64f, 0.7f, 1};
constexpr zx::Color kScoreStrip{0.12f, 0.17f, 0.3f, 1};
// A colour of the street as it shows dimmed behind the inner pages.
constexpr zx::Color Shaded(zx::Color c) { return {c.r * kCityShade.r, c.g * kCityShade.g, c.b * kCityShade.b, c.a}; }
constexpr float kTileW = 190;
constexpr float kTileH = 118;

constexpr float kTopRowY = 318;
// Pictures the window draws by code (platform/render/DrawnPictures).
constexpr const char* kSwitchOnPicture = "switch-on";
constexpr const char* kSwitchOffPicture = "switch-off";
constexpr const char* kCoinPicture = "coin";
constexpr float kBackButtonX = -520;
constexpr float kCanvasW = zx::Canvas::kReferenceWidth;
constexpr float kCanvasH = zx::Canvas::kReferenceHeight;

constexpr int kLevelsPerMap = 15;

// ---- Pages ---------------------------------------------------------------------

zx::Button& BackButton(zx::World& world, PageParts& parts, const std::string& name, Menu& menu) {
  zx::GameObject& slide = parts.Slide(name + "Slide", TweenDirection::left, 0, 0.3f);
  zx::Button& back = CreateButton(world, slide, name, "BACK", kBackButtonX, kTopRowY, 170, 58, kSecondary, 26);
  back.AddSceneListener(menu, "BackButton");
  return back;
}

void PageTitle(zx::World& world, PageParts& parts, const std::string& slideName, const std::string& title) {
  zx::GameObject& slide = parts.Slide(slideName, TweenDirection::up, 0, 0.35f);
  Label(world, slide, "Title", title, 52, 0, 235, kTitle, true);
}

// The street the camera looks at: always there, behind every page. The night
// skyline over it is drawn by code and kept as one picture.
void CreateWorldBackdrop(zx::World& world, zx::GameObject& canvas) {
  zx::GameObject& street = world.CreateObject("World", &canvas);
  NightCity(world, street, "Sky", kWhite);
  Rect(world, street, "Street", 0, -270, kCanvasW, 180, kStreet);
  Rect(world, street, "Pavement", 0, -192, kCanvasW, 18, kPavement);
  Rect(world, street, "Kerb", 0, -180, kCanvasW, 6, kAccent);
  // The lane's dashes, far below the buttons' row.
  for (int i = 0; i < 8; ++i)
    Rect(world, street, "LaneMark" + std::to_string(i + 1), -560 + 160.0f * i, -340, 90, 6, kLaneMark);
}

zx::Ref<PageTween> CreateMenuPage(zx::World& world, zx::GameObject& canvas, Menu& menu, zx::Text*& timerLabel) {
  PageParts parts(world, canvas, "MenuPage");
  zx::GameObject& title = parts.Slide("TitleSlide", TweenDirection::up, 0, 0.4f);
  Label(world, title, "Title", "ZENTHAROX", 96, 0, 215, kTitle, true);
  Rect(world, title, "Accent", 0, 158, 520, 6, kAccent);
  Label(world, title, "Subtitle", "STREET BRAWLER", 28, 0, 122, kMuted);

  zx::GameObject& start = parts.Slide("StartSlide", TweenDirection::left, 0.1f, 0.4f);
  CreateButton(world, start, "StartButton", "START", 0, 10, 380, 96, kPrimary, 44).AddSceneListener(menu, "StartButton");
  zx::GameObject& settings = parts.Slide("SettingsSlide", TweenDirection::left, 0.2f, 0.4f);
  CreateButton(world, settings, "SettingsButton", "SETTINGS", 0, -95, 300, 66, kSecondary, 30)
      .AddSceneListener(menu, "SettingButton");

  struct Corner {
    const char* name;
    const char* caption;
    const char* handler;
  };
  const Corner row[] = {{"MoreGamesButton", "MORE GAMES", "MoreGames"},
                        {"RateButton", "RATE", "RateGame"},
                        {"LeaderboardButton", "LEADERBOARD", "LeaderBoard"},
                        {"AchievementsButton", "ACHIEVEMENTS", "Achievements"}};
  for (int i = 0; i < 4; ++i) {
    zx::GameObject& slide = parts.Slide(std::string(row[i].name) + "Slide", TweenDirection::down, 0.15f + 0.05f * i, 0.3f);
    CreateButton(world, slide, row[i].name, row[i].caption, -405 + 270.0f * i, -275, 240, 62, kSecondary, 22)
        .AddSceneListener(menu, row[i].handler);
  }
  zx::GameObject& timer = parts.Slide("DailyTimerSlide", TweenDirection::down, 0.3f, 0.3f);
  timerLabel = &Label(world, timer, "DailyRewardTimer", "", 24, 0, -212, kGold);
  return parts.page();
}

zx::Ref<PageTween> CreateBackdropPage(zx::World& world, zx::GameObject& canvas) {
  PageParts parts(world, canvas, "Bg");
  zx::GameObject& slide = parts.Slide("BackdropSlide", TweenDirection::down, 0, 0.35f);
  Rect(world, slide, "Backdrop", 0, 0, kCanvasW, kCanvasH, kBackdrop);
  // The city stays faintly in sight behind the inner pages.
  NightCity(world, slide, "City", kCityShade);
  Rect(world, slide, "Street", 0, -270, kCanvasW, 180, Shaded(kStreet));
  Rect(world, slide, "Pavement", 0, -192, kCanvasW, 18, Shaded(kPavement));
  Rect(world, slide, "HeaderStrip", 0, kTopRowY, kCanvasW, 84, kHeaderStrip);
  return parts.page();
}

// A setting's row: its name on the left and, on the right, an on/off switch
// (a button whose picture the switch component sets) wired to `handler`.
template <class Switch>
void SettingSwitch(zx::World& world, zx::GameObject& panel, const std::string& name, const std::string& caption,
                   float y, const char* handler) {
  zx::Text& label = Label(world, panel, name + "Label", caption, 30, -110, y, kMuted, true);
  label.width = 220;
  label.align = zx::Text::Align::Left;
  zx::Image& face = Rect(world, panel, name + "Button", 150, y, 128, 56, kWhite);
  face.sprite = kSwitchOnPicture;
  Switch& toggle = face.gameObject().AddComponent<Switch>();
  toggle.onTexture = kSwitchOnPicture;
  toggle.OffTexture = kSwitchOffPicture;
  face.gameObject().AddComponent<zx::Button>().AddSceneListener(toggle, handler);
}

zx::Ref<PageTween> CreateSettingsPage(zx::World& world, zx::GameObject& canvas, Menu& menu) {
  PageParts parts(world, canvas, "SettingsPage");
  zx::GameObject& panel = parts.Pop("SettingsPanel", 0, -10, 0.05f, 0.3f);
  Card(world, panel, "Frame", 0, -20, 640, 500, kPanel);
  Label(world, panel, "Title", "SETTINGS", 48, 0, 175, kTitle, true);
  SettingSwitch<SoundOnOff>(world, panel, "Sound", "SOUND", 95, "SwitchSound");
  SettingSwitch<MusicOnOff>(world, panel, "Music", "MUSIC", 30, "SwitchMusic");
  CreateButton(world, panel, "PrivacyPolicyButton", "Privacy Policy", 0, -55, 360, 60, kSecondary, 26)
      .AddSceneListener(menu, "PrivacyPolicy");
  CreateButton(world, panel, "TermsOfUseButton", "Terms Of Use", 0, -135, 360, 60, kSecondary, 26)
      .AddSceneListener(menu, "TremsOfUse");
  // Greys itself once the channel subscription was rewarded.
  zx::Button& subscribe =
      CreateButton(world, panel, "SubscribeChannelButton", "Subscribe to our channel", 0, -210, 360, 50, kGood, 24);
  subscribe.AddSceneListener(subscribe.gameObject().AddComponent<SubscribeButton>(), "SubscribeNow");
  BackButton(world, parts, "SettingsBackButton", menu);
  return parts.page();
}

// A padlock drawn from blocks: shackle over a body with a keyhole.
void Padlock(zx::World& world, zx::GameObject& parent, float x, float y, float size) {
  const float u = size / 10;
  Rect(world, parent, "ShackleLeft", x - 3 * u, y + 5 * u, 1.4f * u, 5 * u, kLockMetal);
  Rect(world, parent, "ShackleRight", x + 3 * u, y + 5 * u, 1.4f * u, 5 * u, kLockMetal);
  Rect(world, parent, "ShackleTop", x, y + 7.3f * u, 7.4f * u, 1.4f * u, kLockMetal);
  Rect(world, parent, "LockBody", x, y, 10 * u, 7 * u, kGold);
  Rect(world, parent, "Keyhole", x, y + 0.5f * u, 1.6f * u, 3 * u, kDarkText);
}

// A label on `button` that belongs to one of its looks.
zx::Text& LookLabel(zx::World& world, zx::Button& button, zx::GameObject& look, const std::string& name,
                    const std::string& text, int fontSize, float y, zx::Color color) {
  // As wide as the button, like every label on it.
  zx::Text& label = Label(world, look, name, text, fontSize, 0, y, color, true);
  label.width = button.gameObject().GetComponent<zx::Image>()->width;
  return label;
}

// A map's button with its locked and open looks; the map opens its level list either way.
void CreateMapButton(zx::World& world, zx::GameObject& slide, int id, float x, zx::Color color, const char* levels) {
  const std::string name = "Map" + std::to_string(id);
  zx::Button& button = CreateButton(world, slide, name + "Button", "MAP " + std::to_string(id), x, -20, 420, 280, color, 48);
  Caption(button).transform().localPosition.y = 70;
  ButtonLabel(world, button, "Levels", levels, 26, 20, kMuted);
  ModeButton& mode = button.gameObject().AddComponent<ModeButton>();
  mode.modeNo = id;
  zx::GameObject& open = world.CreateObject("Open", &button.gameObject());
  LookLabel(world, button, open, "OpenLabel", "OPEN", 30, -70, kGold);
  zx::GameObject& locked = world.CreateObject("Locked", &button.gameObject());
  RoundedRect(world, locked, "Shade", 0, 0, 420, 280, kLockShade);
  Padlock(world, locked, 0, -55, 60);
  LookLabel(world, button, locked, "LockedLabel", "LOCKED", 24, -112, kMuted);
  mode.unlockObj = open;
  mode.lockObj = locked;
  button.AddSceneListener(mode, "OnClick");
}

zx::Ref<PageTween> CreateMapSelectionPage(zx::World& world, zx::GameObject& canvas, Menu& menu) {
  PageParts parts(world, canvas, "MapSelectionPage");
  PageTitle(world, parts, "MapTitleSlide", "SELECT MAP");
  zx::GameObject& one = parts.Slide("Map1Slide", TweenDirection::left, 0.1f, 0.4f);
  CreateMapButton(world, one, 1, -240, kMapOne, "LEVELS 1 TO 15");
  zx::GameObject& two = parts.Slide("Map2Slide", TweenDirection::right, 0.2f, 0.4f);
  CreateMapButton(world, two, 2, 240, kMapTwo, "LEVELS 16 TO 30");
  BackButton(world, parts, "MapBackButton", menu);
  return parts.page();
}

// One level tile: "LEVEL n" on top; open, the best score below it; locked, a
// shade with a padlock and the videos the level would take.
void CreateLevelTile(zx::World& world, zx::GameObject& list, int n) {
  const int column = (n - 1) % 5, row = (n - 1) / 5;
  zx::Button& button = CreateButton(world, list, "Level" + std::to_string(n) + "Button", "LEVEL " + std::to_string(n),
                                    -420 + 210.0f * column, 110 - 140.0f * row, kTileW, kTileH, kLevelTile, 28);
  zx::Text& caption = Caption(button);
  caption.transform().localPosition.y = 30;
  LevelButton& level = button.gameObject().AddComponent<LevelButton>();
  level.levelNo = n;
  level.levelText = caption;
  // Wired here rather than on the button's first frame, so that the page's
  // buttons all have their action before the page is first shown.
  button.AddSceneListener(level, "OnClick");

  zx::GameObject& open = world.CreateObject("Open", &button.gameObject());
  RoundedRect(world, open, "ScoreStrip", 0, -26, kTileW - 16, 52, kScoreStrip);
  LookLabel(world, button, open, "BestCaption", "BEST", 20, -12, kMuted);
  level.bextscoreText = LookLabel(world, button, open, "BestScore", "----", 24, -38, kGold);
  level.unlockObj = open;

  zx::GameObject& locked = world.CreateObject("Locked", &button.gameObject());
  RoundedRect(world, locked, "Shade", 0, 0, kTileW, kTileH, kLockShade);
  Padlock(world, locked, -40, -30, 34);
  zx::Text& videos = LookLabel(world, button, locked, "Videos", "", 26, -28, kMuted);
  videos.transform().localPosition.x = 36;
  videos.width = kTileW / 2;
  level.watchCountTxt = videos;
  level.lockObj = locked;
}

zx::Ref<PageTween> CreateLevelSelectionPage(zx::World& world, zx::GameObject& canvas, Menu& menu,
                                            zx::ScrollContent*& content) {
  PageParts parts(world, canvas, "LevelSelectionPage");
  zx::GameObject& title = parts.Slide("LevelTitleSlide", TweenDirection::up, 0, 0.35f);
  Label(world, title, "Title", "SELECT LEVEL", 52, 0, 235, kTitle, true);
  menu.levelMapText = Label(world, title, "MapName", "", 26, 0, 190, kGold, true);
  zx::GameObject& slide = parts.Slide("LevelListSlide", TweenDirection::right, 0.1f, 0.4f);
  zx::GameObject& list = world.CreateObject("LevelContent", &slide);
  content = &list.AddComponent<zx::ScrollContent>();
  for (int n = 1; n <= kLevelsPerMap; ++n) CreateLevelTile(world, list, n);
  BackButton(world, parts, "LevelBackButton", menu);
  return parts.page();
}

// ---- Hero page -----------------------------------------------------------------


// A hero in a fighting stance, its own figure, under `parent`, centred on it
// and `height` canvas units tall, with its shadow on the card's floor.
void DrawHeroPortrait(zx::World& world, zx::GameObject& parent, const HeroProfile& hero, float height) {
  Rect(world, parent, "Shadow", 0, -height * 0.48f, height * 0.62f, height * 0.09f, {0, 0, 0, 0.6f}).look =
      zx::Image::Look::Shadow;
  UnitFigure::AddPortrait(world, parent, "Figure", hero.look, 0, 0, height * 0.8f, height, false);
}

zx::FillBar& StatBar(zx::World& world, zx::GameObject& parent, const std::string& name, const std::string& caption,
                     float y) {
  Label(world, parent, name + "Label", caption, 24, -150, y, kMuted, true).width = 160;
  zx::GameObject& object = world.CreateObject(name, &parent);
  object.transform().localPosition = {80, y, 0};
  zx::FillBar& bar = object.AddComponent<zx::FillBar>();
  bar.width = 260;
  bar.height = 22;
  bar.color = kGold;
  return bar;
}

// The card with one figure per hero (entry 0 is no hero) and the buttons that turn it.
void CreateHeroCard(zx::World& world, PageParts& parts, Menu& menu) {
  zx::GameObject& card = parts.Pop("HeroCard", -290, 0, 0.1f, 0.3f);
  Card(world, card, "Frame", 0, 0, 340, 400, kPanel);
  Rect(world, card, "Floor", 0, -150, 340, 60, kRow);
  menu.players.assign(1, zx::ObjectRef());
  menu.playerNames.assign(1, "");
  for (int number = 1; number <= HeroCatalog::kHeroCount; ++number) {
    const HeroProfile& hero = HeroCatalog::Get(number);
    zx::GameObject& figure = world.CreateObject("Hero" + std::to_string(number), &card);
    figure.transform().localPosition.y = 10;
    DrawHeroPortrait(world, figure, hero, 300);
    figure.SetActive(number == 1);
    menu.players.push_back(figure);
    menu.playerNames.push_back(hero.name);
  }
  CreateButton(world, card, "PreviousPlayerButton", "<", -215, 0, 70, 110, kSecondary, 48)
      .AddSceneListener(menu, "PreviousPlayer");
  CreateButton(world, card, "NextPlayerButton", ">", 215, 0, 70, 110, kSecondary, 48).AddSceneListener(menu, "NextPlayer");
}

// Name, stats, and the ways to get a locked hero (or the mark of an unlocked one).
void CreateHeroInfo(zx::World& world, PageParts& parts, Menu& menu) {
  zx::GameObject& info = parts.Pop("HeroInfo", 250, 0, 0.15f, 0.3f);
  Card(world, info, "Frame", 0, 0, 520, 400, kPanel);
  zx::Text& name = Label(world, info, "HeroNameLabel", "", 48, 0, 150, kTitle, true);
  name.width = 500;
  menu.playerNameText = name;
  menu.powerFillBar = StatBar(world, info, "PowerBar", "POWER", 75);
  menu.braveryFillBar = StatBar(world, info, "BraveryBar", "BRAVERY", 25);
  menu.defenceFillBar = StatBar(world, info, "DefenceBar", "DEFENCE", -25);

  zx::Button& buy = CreateButton(world, info, "BuyPlayerButton", "BUY", -125, -120, 230, 90, kGood, 24);
  Caption(buy).transform().localPosition.y = 20;
  menu.playerPricesText = ButtonLabel(world, buy, "Price", "", 32, -16, kGold, true);
  buy.AddSceneListener(menu, "BuyPlayer");
  menu.buyPlayerButton = buy.gameObject();
  // Prices that rise with the coins a level pays (its number times 500 with
  // the bonus), so that a player who never watches a video can buy the next
  // hero every three levels or so, the last one near the end of the second map.
  menu.playerPrices = {0, 0, 5000, 9000, 13500, 18000, 22500, 27000, 40000, 50000, 55000, 60000, 65000, 70000};

  zx::Button& video = CreateButton(world, info, "VideoPlayerButton", "WATCH", 125, -120, 230, 90, kSecondary, 24);
  Caption(video).transform().localPosition.y = 20;
  menu.playerWatchCountText = ButtonLabel(world, video, "Videos", "", 28, -16, kBody, true);
  menu.playerVideoButton = video.gameObject();

  zx::Image& owned = Card(world, info, "UnlockedMark", 0, -120, 300, 70, kGood);
  Label(world, owned.gameObject(), "Label", "UNLOCKED", 34, 0, 0, kGold, true).width = 300;
  menu.playerUnlockedObj = owned.gameObject();
}

// The video button opens the video offer, which the scene adds later, over the pages.
zx::Ref<PageTween> CreatePlayerSelectionPage(zx::World& world, zx::GameObject& canvas, Menu& menu) {
  PageParts parts(world, canvas, "PlayerSelectionPage");
  PageTitle(world, parts, "HeroTitleSlide", "SELECT HERO");
  CreateHeroCard(world, parts, menu);
  CreateHeroInfo(world, parts, menu);
  zx::GameObject& play = parts.Slide("PlaySlide", TweenDirection::down, 0.2f, 0.35f);
  zx::Button& playButton = CreateButton(world, play, "PlayButton", "PLAY", 0, -275, 300, 84, kPrimary, 40);
  playButton.AddSceneListener(menu, "PlayAtHeroes");
  menu.playButton = playButton.gameObject();
  BackButton(world, parts, "HeroBackButton", menu);
  return parts.page();
}

zx::Ref<PageTween> CreateCurrencyPanel(zx::World& world, zx::GameObject& canvas, Menu& menu) {
  PageParts parts(world, canvas, "CurrencyPanel");
  zx::GameObject& slide = parts.Slide("CurrencySlide", TweenDirection::up, 0, 0.3f);
  Card(world, slide, "CoinFrame", 515, kTopRowY, 240, 58, {0, 0, 0, 0.45f});
  zx::Button& add = CreateButton(world, slide, "AddCoinsButton", "+", 605, kTopRowY, 48, 48, kGold, 36);
  Caption(add).color = kDarkText;
  add.AddSceneListener(menu, "CurrancyButtton");
  return parts.page();
}

// The coin balance, on screen over every page.
zx::Text& CreateCoinDisplay(zx::World& world, zx::GameObject& canvas) {
  zx::GameObject& hud = world.CreateObject("Hud", &canvas);
  Rect(world, hud, "CoinIcon", 440, kTopRowY, 40, 40, kWhite).sprite = kCoinPicture;
  zx::Text& coins = Label(world, hud, "CoinsText", "0", 34, 525, kTopRowY, kGold, true);
  // Coins paid count up on the display; the label itself always holds the balance.
  zx::GameObject& roll = world.CreateObject("CoinsCountUp", &coins.gameObject());
  roll.AddComponent<zx::Text>();
  auto& countUp = roll.AddComponent<zx::CountUpText>();
  countUp.target = coins;
  countUp.sound = "Coin";
  coins.width = 120;
  return coins;
}

zx::Ref<PageTween> CreateStorePage(zx::World& world, zx::GameObject& canvas, Menu& menu) {
  PageParts parts(world, canvas, "StorePage");
  zx::GameObject& panel = parts.Pop("StorePanel", 0, -20, 0, 0.3f);
  Card(world, panel, "Frame", 0, 0, 720, 500, kPanel);
  Label(world, panel, "Title", "COIN STORE", 48, 0, 190, kTitle, true);
  const char* packs[][2] = {{"1,000 COINS", "$0.99"}, {"5,000 COINS", "$3.99"}, {"12,000 COINS", "$7.99"},
                            {"30,000 COINS", "$14.99"}};
  for (int i = 0; i < 4; ++i) {
    zx::Image& row = Card(world, panel, "Pack" + std::to_string(i + 1), 0, 95 - 80.0f * i, 600, 64, kRow);
    Rect(world, row.gameObject(), "CoinIcon", -265, 0, 38, 38, kWhite).sprite = kCoinPicture;
    zx::Text& coins = Label(world, row.gameObject(), "Coins", packs[i][0], 28, -82, 0, kGold, true);
    coins.width = 300;
    coins.align = zx::Text::Align::Left;
    zx::Text& price = Label(world, row.gameObject(), "Price", packs[i][1], 28, 170, 0);
    price.width = 200;
    price.align = zx::Text::Align::Right;
  }
  BackButton(world, parts, "StoreBackButton", menu);
  return parts.page();
}

zx::GameObject& CreateExitPage(zx::World& world, zx::GameObject& canvas, Menu& menu) {
  zx::GameObject& page = world.CreateObject("ExitGamePage", &canvas);
  page.SetActive(false);
  Rect(world, page, "Dim", 0, 0, kCanvasW, kCanvasH, kDim);
  Card(world, page, "Frame", 0, 0, 560, 300, kPanel);
  Label(world, page, "Title", "Quit?", 52, 0, 60, kTitle, true);
  CreateButton(world, page, "ExitYesButton", "Yes", -120, -60, 200, 70, kPrimary, 32).AddSceneListener(menu, "YesExit");
  CreateButton(world, page, "ExitNoButton", "No", 120, -60, 200, 70, kSecondary, 32).AddSceneListener(menu, "NoExit");
  return page;
}

zx::GameObject& CreateLoadingPage(zx::World& world, zx::GameObject& canvas) {
  zx::GameObject& page = world.CreateObject("LoadingPage", &canvas);
  page.SetActive(false);
  Rect(world, page, "Backdrop", 0, 0, kCanvasW, kCanvasH, kBackdrop);
  Label(world, page, "Title", "LOADING...", 64, 0, 20, kTitle, true);
  Label(world, page, "Hint", "Get ready to fight!", 26, 0, -50, kMuted);
  return page;
}

// ---- Cameras and sound -------------------------------------------------------------

// "Menu" plays the main intro, which reports its end; "Com" (back from a
// level, the level list already shown) plays one that does not, so the main
// menu never comes in over the level list.
std::shared_ptr<const zx::AnimatorController> CameraIntroController() {
  auto controller = std::make_shared<zx::AnimatorController>();
  controller->defaultState = "Idle";
  controller->AddState("Idle", 1, true);
  controller->AddState("IntroMenu", 1.5f).AtEnd("CameraFinish").Then("Settled");
  controller->AddState("IntroCom", 1.0f).Then("Settled");
  controller->AddState("Settled", 1, true);
  controller->OnBool("Menu", true, "IntroMenu", "Idle");
  controller->OnBool("Com", true, "IntroCom", "Idle");
  return controller;
}

zx::Camera& CreateMenuCamera(zx::World& world) {
  zx::GameObject& object = world.CreateObject("MenuCamera");
  auto& camera = object.AddComponent<zx::Camera>();
  object.AddComponent<zx::BrightnessContrastSaturation>();
  auto& animator = object.AddComponent<zx::Animator>();
  animator.controller = CameraIntroController();
  animator.SetEnabled(false);  // the intro waits for MenuCamera
  object.AddComponent<MenuCamera>().anim = animator;
  return camera;
}

zx::Camera& CreatePlayerCamera(zx::World& world) {
  zx::GameObject& object = world.CreateObject("PlayerCamera");
  auto& camera = object.AddComponent<zx::Camera>();
  camera.depth = 1;
  camera.SetEnabled(false);
  return camera;
}

zx::AudioSource& CreateSound(zx::World& world, zx::GameObject& parent, const std::string& name,
                             const std::string& clip, bool loop) {
  auto& source = world.CreateObject(name, &parent).AddComponent<zx::AudioSource>();
  source.clip = clip;
  source.loop = loop;
  source.playOnAwake = loop;
  return source;
}

// ---- Scene -----------------------------------------------------------------------------

void BuildMenuScene(zx::World& world) {
  zx::Camera& menuCamera = CreateMenuCamera(world);
  zx::Camera& playerCamera = CreatePlayerCamera(world);

  // The menu's dusk behind its pages, graded as the theme's defaults grade it.
  auto& theme = world.CreateObject("Theme").AddComponent<ThemeSettings>();
  theme.skyBoxMat = {kSky, {0.3f, 0.18f, 0.26f, 1}};
  theme.fogColor = kSky;

  zx::GameObject& controller = world.CreateObject("MenuController");
  Menu& menu = controller.AddComponent<Menu>();
  menu.clickASource = CreateSound(world, controller, "ClickSound", "ButtonClick", false);
  // The settings page's switch wakes only when the page is first shown.
  controller.AddComponent<SoundChoice>();
  zx::AudioSource& music = CreateSound(world, controller, "MenuMusic", "MenuMusic", true);
  music.SetEnabled(false);  // the menu switches it on when "Music" is "On"
  menu.bgMusic = music;
  menu.menuCamera = menuCamera;
  menu.playerCamera = playerCamera;
  menu.levelSprite.assign(kLevelsPerMap + 1, "");

  // Back to front.
  zx::GameObject& canvas = CreateCanvasObject(world, "MenuCanvas");
  CreateWorldBackdrop(world, canvas);
  zx::Text* dailyTimerLabel = nullptr;
  menu.menuPage = CreateMenuPage(world, canvas, menu, dailyTimerLabel);
  menu.bg = CreateBackdropPage(world, canvas);
  menu.settingsPage = CreateSettingsPage(world, canvas, menu);
  menu.mapSelectionPage = CreateMapSelectionPage(world, canvas, menu);
  zx::ScrollContent* levelContent = nullptr;
  menu.levelSelectionPage = CreateLevelSelectionPage(world, canvas, menu, levelContent);
  menu.levelContent = levelContent;
  menu.playerSelectionPage = CreatePlayerSelectionPage(world, canvas, menu);
  menu.currencyPanel = CreateCurrencyPanel(world, canvas, menu);
  menu.coinsText = CreateCoinDisplay(world, canvas);
  menu.storePage = CreateStorePage(world, canvas, menu);
  // The video offer lies over the hero page, under the message popup.
  VideoPopUp& videoPopUp = BuildVideoPopUp(world, canvas, menu.watchCount_Player);
  menu.videoPopUp = videoPopUp.gameObject();
  menu.playerVideoButton->GetComponent<zx::Button>()->AddSceneListener(videoPopUp, "ShowPopUp");
  BuildDailyReward(world, canvas, dailyTimerLabel);
  BuildPopUp(world, &canvas);
  menu.loadingPage = CreateLoadingPage(world, canvas);
  // Over the loading page: the back key may ask to quit while a level loads.
  menu.exitGamePage = CreateExitPage(world, canvas, menu);
}

}  // namespace

ZX_SCENE("Menu", BuildMenuScene);
