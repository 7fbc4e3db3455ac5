/*
 * Holds one process-wide menu choice, preset by a build macro and replaceable at run time, and
 * turns it into a scene name when asked.
 */
#include "profile/MenuVariant.h"

#include "platform/core/ClassDB.h"

namespace {
#ifdef ZENTHAROX_LEGACY_MENU
bool legacyMenu = true;
#else
bool legacyMenu = false;
#endif
}  // namespace

void MenuVariant::UseLegacyMenu(bool legacy) { legacyMenu = legacy; }
bool MenuVariant::IsLegacyMenu() { return legacyMenu; }
std::string MenuVariant::MenuSceneName() { return legacyMenu ? kLegacyMenuScene : kMenuScene; }

ZX_REGISTER(MenuVariant) {
  ZX_METHOD(MenuVariant, IsLegacyMenu);
  ZX_METHOD(MenuVariant, MenuSceneName);
}
