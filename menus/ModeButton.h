#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// One button of the map page: shows whether its map is unlocked and opens the
// map's level list when pressed (the scene binds OnClick to the button).
class ModeButton : public zx::Component {
public:
  int modeNo = 1;
  zx::ObjectRef lockObj;
  zx::ObjectRef unlockObj;

  void Start() override;

  void CheckDetail();
  void OnClick();
};
