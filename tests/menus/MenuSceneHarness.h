#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "menus/Menu.h"
#include "menus/PageTween.h"
#include "platform/core/Engine.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Button.h"

// Runs the game up to the "Menu" scene the way a player gets there (the
// first scene creates the facade and the first-launch profile, then the menu
// loads), and reads back what the menu shows.
class MenuSceneHarness {
public:
  static constexpr int kStartYear = 2026;
  static zx::DateTime StartMoment() { return zx::DateTime::FromCivil(kStartYear, 3, 1, 10, 0, 0); }

  enum class PageState { Shown, Hidden, Any };

  // `beforeMenu` runs after the first scene set up the profile, just before the menu loads.
  explicit MenuSceneHarness(const std::function<void()>& beforeMenu = {}, const std::string& culture = "en-US");

  zx::Engine& engine() { return *engine_; }
  Menu& menu();
  void Advance(double seconds) { engine_->Advance(seconds); }
  // Long enough for every page tween and the click gate.
  void Settle() { engine_->Advance(1.2); }

  zx::Button& ButtonAt(const std::string& path);
  // A button handler call, as the driver's `press` does.
  void Press(const std::string& path);
  // A tap at the centre of where the button is drawn now: it reaches whatever
  // the screen shows there, and nothing when that lies off the screen.
  void Tap(const std::string& path);
  void PressEscape();
  // The buttons a tap would reach now, each at the centre of where it is drawn.
  std::vector<std::string> TappableButtons();

  // Every part of the page rests at its entrance (the page's root active).
  static bool IsShown(const PageTween& page);
  // Every part rests at its exit, or the page was never brought in.
  static bool IsHidden(const PageTween& page);
  // What the pages must show for the controller's `currentPage` and store overlay.
  std::map<std::string, PageState> ExpectedPages() const;
  // The pages by their Menu field names.
  std::map<std::string, const PageTween*> Pages();
  // Empty when what is drawn agrees with the controller; else what disagrees.
  std::string PagesDisagreement();

  // The stored moment under `key`, read as the menu reads it.
  std::optional<zx::DateTime> StoredMoment(const std::string& key) const;
  static void StoreMomentFromNow(const std::string& key, std::int64_t seconds);

private:
  std::unique_ptr<zx::Engine> engine_;
};
