#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class Menu;
class MenuOld;

// One button of the level list: shows the level of the chosen map with its
// picture, label, best score, the videos it would take and a locked or open
// look, and passes its number (1 to 15 on either map) to the menu.
class LevelButton : public zx::Component {
public:
  int levelNo = 1;
  zx::ObjectRef lockObj;
  zx::ObjectRef unlockObj;
  zx::Ref<zx::Text> levelText;
  zx::Ref<zx::Text> bextscoreText;  // optional
  zx::Ref<zx::Text> watchCountTxt;  // optional
  // The button's picture; the image on the button's own object when not set.
  zx::Ref<zx::Image> image;

  void Awake() override;
  void Start() override;

  void CheckDetail();
  // Hands the number to the menu; a locked level shakes the button, so the
  // press is seen to be refused.
  void OnClick();

  // The level under the profile's numbering: n on map 1, n + 15 on map 2;
  // 0 (no level) when that number does not exist as an int.
  static int GlobalLevelNumber(int buttonNo, int mode);

private:
  Menu* SceneMenu() const;
  const MenuOld* SceneLegacyMenu() const;
  zx::Routine Shake();

  zx::Vec3 restPosition_;
  bool shaking_ = false;
};
