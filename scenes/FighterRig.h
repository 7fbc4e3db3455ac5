#pragma once
#include <memory>

#include "platform/render/FigureRig.h"
#include "scenes/FighterLook.h"

// The jointed figure every fighter is drawn as, built from a look: the limbs
// below, in this order (a parent always comes first). Far limbs are the
// ones on the side away from the viewer, drawn behind the body and darker.
class FighterRig {
public:
  enum Limb : int {
    Torso,
    Pelvis,
    Neck,
    Head,
    Hair,
    HairExtra,
    Band,
    EyeJoint,
    Eye,
    FarUpperArm,
    FarForearm,
    FarHand,
    FarThigh,
    FarShin,
    FarFoot,
    NearThigh,
    NearShin,
    NearFoot,
    NearUpperArm,
    NearForearm,
    Pipe,
    Bat,
    NearHand,
    kLimbCount
  };

  static std::shared_ptr<const zx::FigureRig> Build(const FighterLook& look);
  // Where the hip stands above the feet when upright, in world units.
  static float HipHeight(const FighterLook& look);
};
