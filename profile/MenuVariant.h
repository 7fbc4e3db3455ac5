#pragma once
#include <string>

// Which menu controller a run plays with: the current "Menu" scene or the
// older "MenuOld" scene (chosen with `--legacy-menu`, or by building with
// ZENTHAROX_LEGACY_MENU=ON). The splash and the sign-in page open the chosen
// menu; each level scene returns to the menu that started it.
class MenuVariant {
public:
  MenuVariant() = delete;

  static constexpr const char* kMenuScene = "Menu";
  static constexpr const char* kLegacyMenuScene = "MenuOld";

  static void UseLegacyMenu(bool legacy);
  static bool IsLegacyMenu();
  // "MenuOld" when the legacy menu was chosen, else "Menu".
  static std::string MenuSceneName();
};
