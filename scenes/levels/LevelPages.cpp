/*
 * Builds the game manager, its sounds and its pages, and connects them in both directions. Buttons
 * reach the manager through handler names given as strings, while the manager reaches pages,
 * labels and buttons through fields that each builder fills in. The manager therefore has to exist
 * before any page, and a Pages struct carries it with the canvas through the builders. Pages start
 * inactive, and parts that enter by animation also start off screen or at scale 0. Creation order
 * on the shared canvas decides what covers what, so the order of calls in Build matters.
 */
#include "scenes/levels/LevelPages.h"

#include <string>

#include "level/GameManager.h"
#include "level/PageCountdown.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MusicDucking.h"
#include "platform/core/Prefs.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "popups/Feedback.h"
#include "scenes/Palette.h"
#include "scenes/PopUpBuilder.h"
#include "scenes/SceneWidgets.h"
#include "scenes/UnitFigure.h"
#include "scenes/heroes/HeroProfile.h"
#include "scenes/levels/WeaponCatalog.h"

namespace {
using namespace palette;

// Over the fight's screens (10), under the screen fader (100).
constexpr int kPagesCanvasOrder = 50;
// Positions count from the middle of the canvas, so a kW by kH rectangle at 0, 0 covers all of it.
constexpr float kW = zx::Canvas::kReferenceWidth;
constexpr float kH = zx::Canvas::kReferenceHeight;

// Everything a page builder needs.
struct Pages {
  // Holds references only, so it must not outlive the Build call that fills it.
  zx::World& world;
  zx::GameObject& canvas;
  GameManager& gm;
  int level;
};

// Creates the page under the canvas and switches it off at once; the builders then fill it while
// it is inactive. A page that slides in gets an outside position in `at`, one that pops up gets
// scale 0, and one that is simply switched on keeps the defaults.
zx::GameObject& PageRoot(Pages& p, const std::string& name, zx::Vec3 at = {}, float scale = 1) {
  zx::GameObject& page = p.world.CreateObject(name, &p.canvas);
  page.transform().localPosition = at;
  page.transform().localScale = {scale, scale, scale};
  page.SetActive(false);
  return page;
}

// An empty part of a page, parked at `at` (or scaled to 0) until its tween brings it.
zx::GameObject& Part(zx::World& world, zx::GameObject& parent, const std::string& name, zx::Vec3 at, float scale = 1) {
  // Unlike a page root, a part stays active: it is hidden by its page, and by its own position or
  // scale once the page shows.
  zx::GameObject& part = world.CreateObject(name, &parent);
  part.transform().localPosition = at;
  part.transform().localScale = {scale, scale, scale};
  return part;
}

// The accent line follows the text, 42 units below its middle: a title at y = 220 has its line at
// 178.
void Title(Pages& p, zx::GameObject& page, const std::string& text, float y) {
  Label(p.world, page, "Title", text, 60, 0, y, kTitle, true);
  Rect(p.world, page, "TitleLine", 0, y - 42, 360, 5, kAccent);
}

// The handler is looked up on the game manager by its name, so the string has to match the name
// registered there; renaming a handler means changing the string here too.
zx::Button& PageButton(Pages& p, zx::GameObject& parent, const std::string& name, const std::string& caption,
                       float x, float y, zx::Color colour, const std::string& handler, float w = 260) {
  zx::Button& button = CreateButton(p.world, parent, name, caption, x, y, w, 76, colour, 30);
  button.AddSceneListener(p.gm, handler);
  return button;
}

// A row of the score table: caption on the left, value label (": 300") on the right.
zx::Ref<zx::Text> ScoreRow(Pages& p, zx::GameObject& parent, const std::string& name, const std::string& caption,
                           float y) {
  // The row is 520 wide, from -260 to 260. The caption's box covers -250 to -10 and the value's
  // -20 to 240, so both stay inside the card. The value starts as a bare ":" until the game
  // manager writes the number.
  Card(p.world, parent, name + "Row", 0, y, 520, 58, kRow);
  zx::Text& left = Label(p.world, parent, name + "Caption", caption, 30, -130, y, kMuted, true);
  left.width = 240;
  zx::Text& value = Label(p.world, parent, name + "Value", ":", 34, 110, y, kGold, true);
  value.width = 260;
  return zx::Ref<zx::Text>(&value);
}

// Lines stand 48 apart from y = 130 downwards, so the six of them end at -110, above the button at
// -205. A further line would land at -158 and run close to the button's top edge at -167.
void BuildHelp(Pages& p) {
  zx::GameObject& page = PageRoot(p, "HelpPage");
  Rect(p.world, page, "Dim", 0, 0, kW, kH, kDim);
  Card(p.world, page, "Frame", 0, 0, 820, 560, kPanel);
  Title(p, page, "HOW TO FIGHT", 220);
  const char* lines[] = {"Move: arrow keys or the joystick", "Punch: Z      Kick: X",
                         "Jump: Space      Defend: C", "Pick up a weapon: Punch beside it",
                         "Clear each wave, then follow GO >", "Pause: Esc or the II button"};
  int row = 0;
  for (const char* line : lines) {
    Label(p.world, page, "Line" + std::to_string(row + 1), line, 30, 0, 130.0f - 48.0f * static_cast<float>(row), kBody);
    ++row;
  }
  PageButton(p, page, "HelpCloseButton", "LET'S FIGHT", 0, -205, kPrimary, "CloseHelp", 300);
  p.gm.helpPage = page;
}

// The two green buttons share one position, and both are created active inside the inactive page.
// The game manager gets each as its own field, so that it can switch between them.
void BuildPause(Pages& p) {
  zx::GameObject& page = PageRoot(p, "PausePage");
  Rect(p.world, page, "Dim", 0, 0, kW, kH, kDim);
  Card(p.world, page, "Frame", 0, 0, 560, 560, kPanel);
  Title(p, page, "PAUSED", 210);
  Label(p.world, page, "Level", "Level " + std::to_string(p.level), 30, 0, 130, kMuted);
  PageButton(p, page, "ResumeButton", "RESUME", 0, 50, kPrimary, "OnResume", 320);
  PageButton(p, page, "PauseRetryButton", "RESTART", 0, -40, kSecondary, "OnRetryAtPaused", 320);
  PageButton(p, page, "PauseHomeButton", "MENU", 0, -130, kQuiet, "OnHomeAtPaused", 320);
  // One of the pair shows: the channel until it was subscribed, then free credit.
  zx::Button& subscribe = PageButton(p, page, "SubscribeButton", "SUBSCRIBE", 0, -220, kGood, "OnYouTubeSubscribe", 320);
  zx::Button& credit = PageButton(p, page, "FreeCreditButton", "FREE CREDIT", 0, -220, kGood, "OnFreeCredit", 320);
  p.gm.youtubeSubs_LS = subscribe.gameObject();
  p.gm.freecredit_LS = credit.gameObject();
  p.gm.pausePage = page;
}

constexpr zx::Color kRibbonShade{0.85f, 0.6f, 0.12f, 1};

// Drawn from back to front: each shape covers those created before it, so the glow and ground
// shadow come first and the knot last. Coordinates are relative to the gift object, which lets its
// owner move or scale the whole picture as one.
void BuildGift(Pages& p, zx::GameObject& gift) {
  // A soft golden glow behind it.
  Rect(p.world, gift, "Glow", 0, 0, 230, 230, {1, 0.8f, 0.2f, 0.5f}).look = zx::Image::Look::Shadow;
  // It stands on the floor of the panel: a soft shadow under it.
  Rect(p.world, gift, "GroundShadow", 0, -62, 160, 24, {0, 0, 0, 0.55f}).look = zx::Image::Look::Shadow;
  RoundedRect(p.world, gift, "Box", 0, -14, 116, 92, kPrimary);
  // The box's lower part in its own shadow, under the lid's overhang a darker line.
  Rect(p.world, gift, "BoxShade", 0, -52, 116, 14, {0.58f, 0.1f, 0.09f, 1});
  Rect(p.world, gift, "LidShadow", 0, 23, 116, 6, {0.5f, 0.08f, 0.07f, 1});
  RoundedRect(p.world, gift, "Lid", 0, 38, 132, 26, {0.9f, 0.22f, 0.18f, 1});
  Rect(p.world, gift, "LidShine", 0, 47, 120, 4, {1, 0.46f, 0.4f, 1});
  Rect(p.world, gift, "RibbonDown", 0, -8, 20, 118, kGold);
  Rect(p.world, gift, "RibbonShade", 7, -8, 6, 118, kRibbonShade);
  Rect(p.world, gift, "RibbonAcross", 0, 38, 132, 12, kGold);
  RoundedRect(p.world, gift, "BowLeft", -22, 62, 36, 20, kGold);
  RoundedRect(p.world, gift, "BowRight", 22, 62, 36, 20, kGold);
  RoundedRect(p.world, gift, "BowLeftInside", -24, 62, 16, 8, kRibbonShade);
  RoundedRect(p.world, gift, "BowRightInside", 24, 62, 16, 8, kRibbonShade);
  RoundedRect(p.world, gift, "Knot", 0, 58, 18, 18, {0.96f, 0.7f, 0.14f, 1});
}

// The page waits sideways at kPageOutX with more parts parked inside it: the gift at scale 0, the
// bottom bar at kBottomOutY and two of its buttons at scale 0. Each of these is handed to the game
// manager, because a part that nobody brings in would stay unseen after the page has arrived.
void BuildLevelComplete(Pages& p) {
  zx::GameObject& page = PageRoot(p, "LevelCompletePage", {GameManager::kPageOutX, 0, 0});
  page.SetActive(false);
  Rect(p.world, page, "Backdrop", 0, 0, kW, kH, kBackdrop);
  Title(p, page, "LEVEL COMPLETE", 290);
  Label(p.world, page, "Level", "Level " + std::to_string(p.level), 30, 0, 225, kMuted);
  // The rows use positions relative to the table, so the whole table moves left by 200 to leave
  // room for the gift at x = 330.
  zx::GameObject& table = Part(p.world, page, "ScoreTable", {-200, 0, 0});
  p.gm.scoreTxt = ScoreRow(p, table, "Score", "SCORE", 140);
  p.gm.bestScoreTxt = ScoreRow(p, table, "BestScore", "BEST", 70);
  p.gm.coinsEarnText = ScoreRow(p, table, "Coins", "COINS", 0);
  zx::GameObject& gift = Part(p.world, page, "Gift", {330, 70, 0}, 0);
  BuildGift(p, gift);
  p.gm.gift_Com = gift;

  // Its children carry their final height of -230 themselves, so the bar is in place when this
  // part's own y reaches 0.
  zx::GameObject& bottom = Part(p.world, page, "BottomBar", {0, GameManager::kBottomOutY, 0});
  Rect(p.world, bottom, "Bar", 0, -230, kW, 150, kHeaderStrip);
  PageButton(p, bottom, "CompleteHomeButton", "MENU", -380, -230, kQuiet, "OnHomeAtCom", 220);
  zx::Button& freeCoins = PageButton(p, bottom, "FreeCoinsButton", "+500 COINS", 0, -230, kGood, "OnFreeCoins", 300);
  // The caption moves up by 9 to make room for the smaller hint line at -22 in the same button.
  Caption(freeCoins).transform().localPosition.y = 9;
  ButtonLabel(p.world, freeCoins, "Hint", "watch a video", 18, -22, kMuted);
  freeCoins.gameObject().transform().localScale = {0, 0, 0};
  zx::Button& next = PageButton(p, bottom, "NextButton", "NEXT", 380, -230, kPrimary, "OnNextAtCom", 220);
  next.gameObject().transform().localScale = {0, 0, 0};
  p.gm.bottom_Com = bottom;
  p.gm.freeCoinsLC = freeCoins.gameObject();
  p.gm.nextBtnLC = next.gameObject();
  p.gm.levelCompletePage = page;
}

// A tall button with its amount of coins over its caption; gives the amount's label.
zx::Text& BonusButton(Pages& p, zx::GameObject& page, const std::string& name, const std::string& caption, float x,
                      zx::Color colour, const std::string& handler) {
  // Created at y = 0 of the page. The caption moves down to -28, since the amount takes the upper
  // half at 20; the amount is empty until the game manager fills in the label returned here.
  zx::Button& button = CreateButton(p.world, page, name, caption, x, 0, 300, 120, colour, 28);
  button.AddSceneListener(p.gm, handler);
  Caption(button).transform().localPosition.y = -28;
  return ButtonLabel(p.world, button, "Amount", "", 40, 20, kGold, true);
}

// The page stands in its final place at scale 0 and grows from there. The dimming rectangle is a
// child and grows along with it.
void BuildBonus(Pages& p) {
  zx::GameObject& page = PageRoot(p, "LevelBonusPage", {}, 0);
  Rect(p.world, page, "Dim", 0, 0, kW, kH, kDim);
  Card(p.world, page, "Frame", 0, 0, 760, 520, kPanel);
  Title(p, page, "LEVEL BONUS", 200);
  Label(p.world, page, "Hint", "Take your bonus, or double it with a video", 28, 0, 120, kBody);
  zx::Text& singleAmount = BonusButton(p, page, "ClaimButton", "CLAIM", -180, kSecondary, "OnClaimLevelBonus");
  zx::Text& doubleAmount = BonusButton(p, page, "DoubleClaimButton", "CLAIM x2", 180, kPrimary, "OnClaimDoubleBonus");
  Label(p.world, page, "VideoHint", "x2 plays a video", 20, 180, -80, kMuted).width = 300;
  // Declining goes straight to "AnimateCoins", while the two claim buttons have handlers of their
  // own.
  PageButton(p, page, "BonusCloseButton", "NO THANKS", 0, -180, kQuiet, "AnimateCoins", 280);
  p.gm.singleBonusTxt = &singleAmount;
  p.gm.doubleBonusTxt = &doubleAmount;
  p.gm.levelBonus = page;
}

// Another page that starts at scale 0 in its final place. The countdown and the give-up button are
// handed over separately, so the game manager can run the timer and bring the button in on its own
// schedule.
void BuildSaveMe(Pages& p) {
  zx::GameObject& page = PageRoot(p, "SaveMePage", {}, 0);
  Rect(p.world, page, "Dim", 0, 0, kW, kH, kDim);
  Card(p.world, page, "Frame", 0, 0, 700, 500, kPanel);
  Title(p, page, "KNOCKED OUT!", 190);
  Label(p.world, page, "Hint", "Watch a video to get back up with full health", 28, 0, 110, kBody);
  zx::Button& revive = PageButton(p, page, "ReviveButton", "REVIVE", 0, 10, kGood, "OnContinueSaveMe", 340);
  Caption(revive).transform().localPosition.y = 9;
  ButtonLabel(p.world, revive, "Hint", "watch a video", 18, -22, kMuted);
  zx::Text& countdown = Label(p.world, page, "Countdown", "", 30, 0, -100, kMuted);
  // The timer sits on the label's own object and writes to that label, so both are shown and
  // hidden together. The label is empty until then.
  auto& timer = countdown.gameObject().AddComponent<PageCountdown>();
  timer.label = &countdown;
  timer.prefix = "Give up in ";
  zx::Button& decline = PageButton(p, page, "DeclineButton", "GIVE UP", 0, -170, kQuiet, "OnNoSaveMe", 240);
  // Starts at scale 0, so the page first offers only the revive button.
  decline.gameObject().transform().localScale = {0, 0, 0};
  p.gm.saveMeCountdown = &timer;
  p.gm.noBtnSaveMe = decline.gameObject();
  p.gm.saveMePage = page;
}

// Works like the level complete page: the root waits at kPageOutX and the bottom bar is a part of
// its own. Both buttons start at scale 0 and are handed over one by one, so each can appear
// separately after the bar.
void BuildLevelFailed(Pages& p) {
  zx::GameObject& page = PageRoot(p, "LevelFailedPage", {GameManager::kPageOutX, 0, 0});
  Rect(p.world, page, "Backdrop", 0, 0, kW, kH, kBackdrop);
  Title(p, page, "LEVEL FAILED", 250);
  Label(p.world, page, "Level", "Level " + std::to_string(p.level), 30, 0, 185, kMuted);
  Card(p.world, page, "CoinsRow", 0, 60, 520, 70, kRow);
  Label(p.world, page, "CoinsCaption", "COINS EARNED", 28, -110, 60, kMuted, true).width = 280;
  // The value is set to the right of the caption within the same 520 wide row, and starts at "0"
  // rather than empty.
  zx::Text& coins = Label(p.world, page, "CoinsValue", "0", 36, 150, 60, kGold, true);
  coins.width = 200;
  p.gm.coinsText_Failed = &coins;

  zx::GameObject& bottom = Part(p.world, page, "BottomBar", {0, GameManager::kPageOutX, 0});
  Rect(p.world, bottom, "Bar", 0, -200, kW, 150, kHeaderStrip);
  zx::Button& home = PageButton(p, bottom, "FailedHomeButton", "MENU", -200, -200, kQuiet, "OnHomeAtFailed", 260);
  home.gameObject().transform().localScale = {0, 0, 0};
  zx::Button& retry = PageButton(p, bottom, "RetryButton", "RETRY", 200, -200, kPrimary, "OnRetryAtFailed", 260);
  retry.gameObject().transform().localScale = {0, 0, 0};
  p.gm.bottomLFPage = bottom;
  p.gm.closeLF = home.gameObject();
  p.gm.retryLF = retry.gameObject();
  p.gm.levelFailedPage = page;
}

// Five stars to tap (Feedback.Rate with 1 to 5); the lit ones show the choice.
void BuildRateStars(Pages& p, zx::GameObject& page) {
  // Feedback lives on the page itself, so it shares the page's active state, and the star buttons
  // call it instead of the game manager.
  auto& feedback = page.AddComponent<Feedback>();
  // The row's card takes index 0 of starImages, so that the lit image of star n is found at index
  // n: star 3 is starImages[3]. Pushing anything else before the loop would shift them all.
  feedback.starImages.push_back(Card(p.world, page, "StarRow", 0, -10, 400, 80, kRow));
  for (int star = 1; star <= 5; ++star) {
    // Centred on the third star with a step of 76: star 1 stands at -152, star 3 at 0 and star 5
    // at 152.
    const float x = static_cast<float>(star - 3) * 76;
    zx::Button& button = CreateButton(p.world, page, "RateStar" + std::to_string(star), "", x, -10, 68, 68, kRow);
    // The star's number travels with the listener as its argument, so one handler serves all five
    // buttons.
    button.AddSceneListener(feedback, "Rate", {star});
    Label(p.world, button.gameObject(), "Unlit", "\u2606", 52, 0, 0, kGold).width = 68;
    // Lies over the unlit star and is filled with the row's colour to cover it; the full star is
    // its child, so switching this one object turns both on or off.
    zx::Image& lit = Rect(p.world, button.gameObject(), "Lit", 0, 0, 60, 60, kRow);
    Label(p.world, lit.gameObject(), "Star", "\u2605", 52, 0, 0, kGold).width = 68;
    lit.gameObject().SetActive(false);
    feedback.starImages.push_back(lit);
  }
  zx::Text& thanks = Label(p.world, page, "RateThanks", "Thank you!", 30, 0, 45, kGold, true);
  // Hidden until Feedback shows it through thanksObj.
  thanks.gameObject().SetActive(false);
  feedback.thanksObj = thanks.gameObject();
}

// The star row brings its own component and listeners; only the two buttons at the bottom answer
// to the game manager.
void BuildRate(Pages& p) {
  zx::GameObject& page = PageRoot(p, "RatePopUp");
  Rect(p.world, page, "Dim", 0, 0, kW, kH, kDim);
  Card(p.world, page, "Frame", 0, 0, 640, 440, kPanel);
  Title(p, page, "ENJOYING THE FIGHT?", 160);
  Label(p.world, page, "Hint", "Tell other players what you think", 28, 0, 80, kBody);
  BuildRateStars(p, page);
  PageButton(p, page, "RateYesButton", "RATE IT", -130, -120, kPrimary, "YesRateIt", 220);
  PageButton(p, page, "RateNoButton", "NOT NOW", 130, -120, kQuiet, "NoRate", 220);
  p.gm.ratePopUp = page;
}

// Has no button, so the player cannot close it; showing and hiding it is left to the game manager
// through loadingPage.
void BuildLoading(Pages& p) {
  zx::GameObject& page = PageRoot(p, "LoadingPage");
  Rect(p.world, page, "Backdrop", 0, 0, kW, kH, kBackdrop);
  Label(p.world, page, "Title", "LOADING...", 64, 0, 20, kTitle, true);
  Label(p.world, page, "Hint", "Catch your breath!", 26, 0, -50, kMuted);
  p.gm.loadingPage = page;
}

// The hero's figure (head and shoulders) and name beside the HUD's health bar, in the hero's colour.
void BuildPortrait(Pages& p, const HeroProfile& hero) {
  // Created directly rather than through PageRoot, because the portrait belongs to the running
  // fight and has to start visible.
  zx::GameObject& portrait = p.world.CreateObject("HeroPortrait", &p.canvas);
  zx::Image& frame = Card(p.world, portrait, "Frame", -594, 262, 80, 80, kPanel);
  UnitFigure::AddPortrait(p.world, portrait, "Face", hero.look, -594, 262, 72, 72, true);
  zx::Text& name = Label(p.world, portrait, "Name", hero.name, 26, -440, 262, kWhite, true);
  name.width = 220;
  name.align = zx::Text::Align::Left;
  // Under the HUD's bar: the bar reads as this hero's.
  Rect(p.world, portrait, "BarTrim", -420, 303, 360, 5, hero.colour);
  // The object and its frame image go into the game manager's in-game lists, so it can treat the
  // portrait together with the rest of the fight's display.
  p.gm.inGameContentObj.push_back(portrait);
  p.gm.inGameContentImage.push_back(&frame);
}

// Each sound is a child of the game manager, with an object name equal to its clip name. The
// helper makes sources silent at the start; only the music turns that around below.
void AddSounds(zx::World& world, GameManager& gm) {
  auto sound = [&](const char* name) -> zx::AudioSource& {
    auto& source = world.CreateObject(name, &gm.gameObject()).AddComponent<zx::AudioSource>();
    source.clip = name;
    source.playOnAwake = false;
    return source;
  };
  gm.levelCompleteAudio = &sound("LevelComplete");
  gm.levelFailedAudio = &sound("LevelFailed");
  // The fight's loop follows the music switch as the menu's theme does.
  zx::AudioSource& music = sound("FightMusic");
  music.loop = true;
  music.playOnAwake = true;
  music.volume = 0.8f;
  // Any stored value other than exactly "On" leaves the music's source disabled, which holds it
  // back in spite of playOnAwake.
  music.SetEnabled(zx::Prefs::GetString("Music") == "On");
  // The level's jingles play over it.
  music.gameObject().AddComponent<zx::MusicDucking>().over = {gm.levelCompleteAudio, gm.levelFailedAudio};
}
}  // namespace

// The manager and its sounds come first, since the page builders bind to the manager. The portrait
// is the first thing on the canvas, so every page opens over it, and the loading page is the last.
GameManager& LevelPages::Build(zx::World& world, int levelNumber, const HeroProfile& hero) {
  zx::World::Batch batch(world);
  auto& gm = world.CreateObject("GameManager").AddComponent<GameManager>();
  gm.weapon1 = WeaponCatalog::Get("Pipe");
  AddSounds(world, gm);
  zx::GameObject& canvas = CreateCanvasObject(world, "LevelPagesCanvas", kPagesCanvasOrder);
  // The builders below share this one struct and return nothing; their results end up in the
  // fields of gm.
  Pages p{world, canvas, gm, levelNumber};
  BuildPortrait(p, hero);
  BuildHelp(p);
  BuildPause(p);
  BuildLevelComplete(p);
  BuildBonus(p);
  BuildSaveMe(p);
  BuildLevelFailed(p);
  BuildRate(p);
  BuildPopUp(world, &canvas);
  // Over everything, the popup included.
  BuildLoading(p);
  return gm;
}
