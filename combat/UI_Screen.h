#pragma once
#include <string>

#include "platform/core/Ref.h"

// One named interface screen of the fight (HUD, touch controls, game over...).
struct UI_Screen {
  std::string UI_Name;
  zx::ObjectRef UI_Gameobject;  // the screen's root object
};
