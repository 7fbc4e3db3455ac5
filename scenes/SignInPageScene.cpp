// The "SignInPage" scene, opened by the splash until the sign-in reward was
// paid: the privacy page (first run only), then signing in or playing as a
// guest, with a loading indicator while the menu is prepared.
#include <string>

#include "platform/core/SceneRegistry.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "popups/SignInPage.h"
#include "scenes/Palette.h"
#include "scenes/SceneWidgets.h"

namespace {

using namespace palette;

// These colours are channels from 0 to 1, with alpha last. The page frame at 0.97 lets a trace of
// what lies behind it through, and the loading dim is black at 0.8.
constexpr zx::Color kBackground{0.08f, 0.09f, 0.13f, 1};
constexpr zx::Color kPageFrame{0.13f, 0.15f, 0.22f, 0.97f};
constexpr zx::Color kPageText{0.88f, 0.9f, 0.95f, 1};
constexpr zx::Color kHint{0.6f, 0.63f, 0.7f, 1};
constexpr zx::Color kLoadingDim{0, 0, 0, 0.8f};
constexpr float kPanelWidth = 820;
constexpr float kPanelHeight = 440;
// With a height of 440, a page centred at -60 spans -280 to 160 on the canvas, which keeps its top
// below the accent line at 200.
constexpr float kPanelY = -60;

// Makes a label and narrows it to 760 units, so that a centred line keeps 30 units clear on each
// side of the 820-wide panel. The label is returned so that a caller can still override what was
// set here.
zx::Text& PanelLabel(zx::World& world, zx::GameObject& parent, const std::string& name, const std::string& text,
                int fontSize, float y, zx::Color color, bool bold = false) {
  zx::Text& label = CreateLabel(world, parent, name, text, fontSize, y);
  label.width = kPanelWidth - 60;
  label.color = color;
  label.bold = bold;
  return label;
}

// The game's name over an accent line, above both pages.
void CreateHeader(zx::World& world, zx::GameObject& canvas) {
  CreatePanel(world, canvas, "Background", zx::Canvas::kReferenceWidth, zx::Canvas::kReferenceHeight, kBackground);
  NightCity(world, canvas, "City", kCityShade);
  // The title stands outside the panels, so the panel width that PanelLabel gave it is replaced by
  // the full canvas width.
  PanelLabel(world, canvas, "Title", "ZENTHAROX", 88, 250, kTitle, true).width = zx::Canvas::kReferenceWidth;
  CreatePanel(world, canvas, "Accent", 480, 6, kAccent, 200);
}

// An empty object carries the page's offset and the frame is its first child. Everything added to
// the page is placed from the page's centre: a heading at 165 lands at 105 on the canvas. Content
// has to stay within 220 units above or below that centre to remain on the frame.
zx::GameObject& CreatePage(zx::World& world, zx::GameObject& canvas, const std::string& name) {
  zx::GameObject& page = world.CreateObject(name, &canvas);
  page.transform().localPosition = {0, kPanelY, 0};
  CreatePanel(world, page, "Frame", kPanelWidth, kPanelHeight, kPageFrame).look = zx::Image::Look::Panel;
  return page;
}

// This page stays active when built, unlike the sign-in choice and the loading indicator. Its
// buttons reach the controller through listener names given as text, which the compiler does not
// check, so renaming a handler means changing the name here too.
zx::GameObject& CreatePrivacyPage(zx::World& world, zx::GameObject& canvas, SignInPage& controller) {
  zx::GameObject& page = CreatePage(world, canvas, "PrivacyPage");
  PanelLabel(world, page, "Heading", "YOUR PRIVACY", 44, 165, kTitle, true);
  PanelLabel(world, page, "Line1", "Before you play, please read our Privacy Policy", 24, 105, kPageText);
  PanelLabel(world, page, "Line2", "and Terms Of Use. Ads and analytics keep", 24, 70, kPageText);
  PanelLabel(world, page, "Line3", "the game free to play.", 24, 35, kPageText);
  PanelLabel(world, page, "Line4", "Tap Accept to agree and continue.", 24, -10, kHint);
  // Two buttons 320 wide at -180 and 180 cover -340 to -20 and 20 to 340, leaving a gap of 40
  // between them.
  CreateButton(world, page, "PrivacyPolicyButton", "Privacy Policy", -180, -80, 320, 64, kSecondary, 26)
      .AddSceneListener(controller, "PrivacyPolicy");
  CreateButton(world, page, "TermsOfUseButton", "Terms Of Use", 180, -80, 320, 64, kSecondary, 26)
      .AddSceneListener(controller, "TermsOfUse");
  // The lowest button reaches 165 + 38 = 203 units below the page's centre, 17 short of the
  // frame's edge.
  CreateButton(world, page, "AcceptButton", "Accept", 0, -165, 360, 76, kPrimary, 36)
      .AddSceneListener(controller, "Continue");
  return page;
}

zx::GameObject& CreateSignInChoicePage(zx::World& world, zx::GameObject& canvas, SignInPage& controller) {
  zx::GameObject& page = CreatePage(world, canvas, "SignInChoicePage");
  // Both pages sit at the same place, so this one starts inactive and does not overlap the privacy
  // page.
  page.SetActive(false);
  PanelLabel(world, page, "Heading", "WELCOME, FIGHTER", 44, 165, kTitle, true);
  PanelLabel(world, page, "Line1", "Sign in to keep your achievements and climb", 24, 100, kPageText);
  PanelLabel(world, page, "Line2", "the leaderboard, or jump in as a guest.", 24, 65, kPageText);
  CreateButton(world, page, "SignInButton", "Sign In", -180, -40, 320, 84, kPrimary, 34)
      .AddSceneListener(controller, "onSigIn");
  CreateButton(world, page, "GuestButton", "Play As Guest", 180, -40, 320, 84, kSecondary, 30)
      .AddSceneListener(controller, "OnGuest");
  CreateButton(world, page, "CloseButton", "Close", 0, -160, 200, 56, kQuiet, 26).AddSceneListener(controller, "Close");
  return page;
}

// Hangs directly under the canvas without a page's offset, so the dim covers the whole canvas and
// the texts are placed around its middle. It starts inactive and is handed to the controller.
zx::GameObject& CreateLoadingIndicator(zx::World& world, zx::GameObject& canvas) {
  zx::GameObject& loading = world.CreateObject("Loading", &canvas);
  loading.SetActive(false);
  CreatePanel(world, loading, "Dim", zx::Canvas::kReferenceWidth, zx::Canvas::kReferenceHeight, kLoadingDim);
  PanelLabel(world, loading, "Text", "LOADING...", 60, 10, kTitle, true);
  PanelLabel(world, loading, "Hint", "Get ready to fight!", 26, -55, kHint);
  return loading;
}

void BuildSignInPageScene(zx::World& world) {
  // The controller is created first because the pages' buttons need it as their listener. Its
  // three object fields are filled only afterwards, so nothing that runs while the component is
  // being added can rely on them.
  SignInPage& controller = world.CreateObject("SignInPage").AddComponent<SignInPage>();
  zx::GameObject& canvas = CreateCanvasObject(world, "SignInCanvas");
  CreateHeader(world, canvas);
  controller.privacyPage = CreatePrivacyPage(world, canvas, controller);
  controller.signInPage = CreateSignInChoicePage(world, canvas, controller);
  controller.loadingObj = CreateLoadingIndicator(world, canvas);
}

}  // namespace

ZX_SCENE("SignInPage", BuildSignInPageScene);
