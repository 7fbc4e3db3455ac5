/*
 * Runs the real menu scene in an engine of its own and lets tests press buttons, move time on and
 * check which pages are in view. Buttons can be clicked directly by path, or tapped through the
 * draw list, where whatever lies on top takes the tap. The page check derives the expected state
 * of each page from the menu's currentPage and isInStorePage, then compares it with where the
 * tweened parts really stand. A page in mid-tween counts as neither shown nor hidden, so time must
 * pass between a press and a check.
 */
#include "tests/menus/MenuSceneHarness.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/LocalTime.h"
#include "platform/core/Prefs.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/ButtonHitTest.h"
#include "platform/render/CanvasLayout.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/Canvas.h"
#include "profile/StoredMoment.h"

namespace {
// Tweens that were cut short end at their target up to float rounding.
bool Near(zx::Vec3 a, zx::Vec3 b) { return zx::Vec3::Distance(a, b) < 1e-3f; }

// A part whose object is gone counts as arrived, here and in AtExit, so it can't hold up the
// verdict on its page. Scaled parts rest at full size, the others at their local origin.
bool AtEntrance(const TweenComponentDetail& part) {
  const zx::GameObject* object = part.tweenObj.get();
  if (!object) return true;
  const zx::Transform& t = object->transform();
  return part.tweenType == TweenType::scaleTo ? Near(t.localScale, zx::Vec3::One()) : Near(t.localPosition, zx::Vec3::Zero());
}

// The mirror of AtEntrance: a scaled part has shrunk to nothing, and any other part stands at the
// offset its GetDirection gives.
bool AtExit(const TweenComponentDetail& part) {
  const zx::GameObject* object = part.tweenObj.get();
  if (!object) return true;
  const zx::Transform& t = object->transform();
  return part.tweenType == TweenType::scaleTo ? Near(t.localScale, zx::Vec3::Zero())
                                               : Near(t.localPosition, part.GetDirection());
}
}  // namespace

MenuSceneHarness::MenuSceneHarness(const std::function<void()>& beforeMenu, const std::string& culture) {
  zx::EngineOptions options;
  options.clockStart = StartMoment();
  options.culture = culture;
  engine_ = std::make_unique<zx::Engine>(std::move(options));
  Menu::adsCount = 0;  // static: one run of the program per harness
  engine_->Launch();
  engine_->Frame();
  // Has to stay between the first frame and LoadScene: the engine and its clock are running, so
  // moments can be stored relative to now, and the menu has not yet read anything.
  if (beforeMenu) beforeMenu();
  engine_->LoadScene("Menu");
  engine_->Frame();
}

Menu& MenuSceneHarness::menu() {
  Menu* live = Menu::instance.get();
  EXPECT_NE(live, nullptr) << "the menu scene has no live Menu";
  return *live;
}

// A wrong path is recorded as a test failure, and the caller gets an unconnected button, so the
// test runs on to its other checks instead of crashing on null.
zx::Button& MenuSceneHarness::ButtonAt(const std::string& path) {
  zx::GameObject* object = engine_->world().Find(path, true);
  zx::Button* button = object ? object->GetComponent<zx::Button>() : nullptr;
  if (!button) ADD_FAILURE() << "no button " << path;
  static zx::Button none;
  return button ? *button : none;
}

void MenuSceneHarness::Press(const std::string& path) { ButtonAt(path).Click(); }

namespace {
std::vector<zx::UiDrawList::Entry> DrawnNow(const zx::World& world) {
  // Laid out at the canvas's reference size, so the rectangles are in the same units as the limits
  // used in TapTarget.
  return zx::UiDrawList::Build(world, zx::CanvasLayout(zx::Canvas::kReferenceWidth, zx::Canvas::kReferenceHeight));
}

// What a tap at the centre of `entry` reaches; a finger only reaches what is on the screen.
zx::Button* TapTarget(const std::vector<zx::UiDrawList::Entry>& entries, const zx::UiDrawList::Entry& entry) {
  // Coordinates count from the centre of the canvas, so the screen reaches half the reference size
  // to each side.
  const bool onScreen = std::abs(entry.rect.centreX) <= zx::Canvas::kReferenceWidth / 2 &&
                        std::abs(entry.rect.centreY) <= zx::Canvas::kReferenceHeight / 2;
  return onScreen ? zx::ButtonHitTest::Find(entries, entry.rect.centreX, entry.rect.centreY) : nullptr;
}
}  // namespace

// Unlike Press, this clicks whatever button the hit test finds at the target's centre, which may
// be another one lying over it. Nothing happens if the target is not drawn or its centre is off
// the screen.
void MenuSceneHarness::Tap(const std::string& path) {
  const auto entries = DrawnNow(engine_->world());
  zx::GameObject* target = engine_->world().Find(path, true);
  for (const auto& entry : entries) {
    if (&entry.widget->gameObject() != target) continue;
    if (zx::Button* hit = TapTarget(entries, entry)) hit->Click();
    return;
  }
}

std::vector<std::string> MenuSceneHarness::TappableButtons() {
  std::vector<std::string> names;
  const auto entries = DrawnNow(engine_->world());
  for (const auto& entry : entries) {
    auto* button = entry.widget->gameObject().GetComponent<zx::Button>();
    // A button is listed only if a tap at its centre reaches that same button, which leaves out
    // covered and off-screen ones.
    if (button && TapTarget(entries, entry) == button) names.push_back(button->gameObject().name());
  }
  return names;
}

void MenuSceneHarness::PressEscape() {
  zx::Input::QueueKeyPress("escape");
  // The key press is only queued until a frame runs, so the frames belong here; tests can then
  // check the exit page straight after the call.
  engine_->Frame();
  engine_->Frame();
}

bool MenuSceneHarness::IsShown(const PageTween& page) {
  // A page without parts is never shown, since the loop below would otherwise accept it with
  // nothing checked.
  if (!page.gameObject().activeInHierarchy() || page.tweeContents.empty()) return false;
  for (const auto& part : page.tweeContents)
    if (!AtEntrance(part)) return false;
  return true;
}

bool MenuSceneHarness::IsHidden(const PageTween& page) {
  // An inactive page is hidden wherever its parts stand; an active one needs every part at its
  // exit.
  if (!page.gameObject().activeInHierarchy()) return true;
  for (const auto& part : page.tweeContents)
    if (!AtExit(part)) return false;
  return true;
}

// The names must match the keys in ExpectedPages, because PagesDisagreement looks each one up with
// at(), which throws on a missing key.
std::map<std::string, const PageTween*> MenuSceneHarness::Pages() {
  Menu& m = menu();
  return {{"menuPage", m.menuPage.get()},
          {"settingsPage", m.settingsPage.get()},
          {"mapSelectionPage", m.mapSelectionPage.get()},
          {"levelSelectionPage", m.levelSelectionPage.get()},
          {"playerSelectionPage", m.playerSelectionPage.get()},
          {"storePage", m.storePage.get()},
          {"currencyPanel", m.currencyPanel.get()},
          {"bg", m.bg.get()}};
}

std::map<std::string, MenuSceneHarness::PageState> MenuSceneHarness::ExpectedPages() const {
  using enum PageState;
  const Menu& m = *Menu::instance;
  std::map<std::string, PageState> expected = {
      {"menuPage", Hidden},         {"settingsPage", Hidden}, {"mapSelectionPage", Hidden},
      {"levelSelectionPage", Hidden}, {"playerSelectionPage", Hidden}, {"storePage", Hidden},
      {"currencyPanel", Hidden},    {"bg", Hidden}};
  // The pages behind the backdrop are covered: the main menu page may be in or out there.
  const std::map<std::string, std::string> ownPage = {{Menu::kMenuPage, "menuPage"},
                                                      {Menu::kSettingsPage, "settingsPage"},
                                                      {Menu::kMapSelectionPage, "mapSelectionPage"},
                                                      {Menu::kLevelSelectionPage, "levelSelectionPage"},
                                                      {Menu::kPlayerSelectionPage, "playerSelectionPage"}};
  const std::string& page = m.currentPage;
  if (page == Menu::kMenuPage) {
    expected["menuPage"] = Shown;
  } else if (page == Menu::kPlayerSelectionPage) {
    expected["playerSelectionPage"] = Shown;
    expected["currencyPanel"] = Shown;
  } else if (ownPage.count(page)) {
    expected[ownPage.at(page)] = Shown;
    expected["currencyPanel"] = Shown;
    expected["bg"] = Shown;
    expected["menuPage"] = Any;
  }
  // Comes after the page rules because it overrides them. On the hero page with the store open,
  // playerSelectionPage turns from Shown to Hidden and bg from Hidden to Shown, while
  // currencyPanel stays Shown. Over the main menu, menuPage stays Shown.
  if (m.isInStorePage) {
    expected["storePage"] = Shown;
    if (page != Menu::kMenuPage && ownPage.count(page)) expected[ownPage.at(page)] = Hidden;
    // Leaving the hero page for the store brings the backdrop back.
    if (page == Menu::kPlayerSelectionPage) expected["bg"] = Shown;
  }
  return expected;
}

std::string MenuSceneHarness::PagesDisagreement() {
  std::string out;
  const auto expected = ExpectedPages();
  // A page expected as Any matches neither test below and so is never reported.
  for (const auto& [name, page] : Pages()) {
    const PageState want = expected.at(name);
    if (want == PageState::Shown && !IsShown(*page)) out += name + " should be shown; ";
    if (want == PageState::Hidden && !IsHidden(*page)) out += name + " should be hidden; ";
  }
  if (!out.empty()) out = "currentPage \"" + menu().currentPage + "\"" + (menu().isInStorePage ? " + store" : "") + ": " + out;
  return out;
}

std::optional<zx::DateTime> MenuSceneHarness::StoredMoment(const std::string& key) const {
  return StoredMoment::Read(key);
}

void MenuSceneHarness::StoreMomentFromNow(const std::string& key, std::int64_t seconds) {
  // Written as text in the engine's culture and counted from the engine's clock, so an engine must
  // be running. Negative seconds give a moment in the past.
  zx::Prefs::SetString(key, zx::LocalTime::ToCultureText(zx::LocalTime::Now().AddSeconds(seconds)));
}
