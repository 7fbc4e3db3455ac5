/*
 * Builds a fighter's limbs from its look, as a tree in which each limb names its parent and the
 * root limbs have -1. Body fills in the trunk, limbs and weapons, then HairStyle the hair and
 * headband, both through Set, which turns shares of the height into world units. The slots are
 * those of the Limb enum. HipHeight uses the same leg shares as Body, so the two must change
 * together or the feet leave the floor.
 */
#include "scenes/FighterRig.h"

namespace {
using Hair = FighterLook::Hair;

// Shares of the height.
constexpr float kThigh = 0.25f, kShin = 0.25f, kFootRadius = 0.032f, kFoot = 0.07f;
constexpr float kTorso = 0.27f, kNeck = 0.055f, kHead = 0.082f;
constexpr float kUpperArm = 0.17f, kForearm = 0.155f, kHand = 0.045f;
constexpr float kShoulderAt = 0.92f;  // along the torso
// Far limbs keep 72 percent of each colour channel, so a red of 0.8 becomes 0.576.
constexpr float kFarShade = 0.72f;

zx::Color Shaded(zx::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

struct RigBuilder {
  const FighterLook& look;
  float h;
  // The list has its full size from the start and never grows, so the references that Set returns
  // stay valid while other limbs are set.
  std::vector<zx::FigureLimb> limbs = std::vector<zx::FigureLimb>(FighterRig::kLimbCount);

  // Each call makes the limb visible again and sets its rest angle to 0, so changes to those two
  // must come after it.
  zx::FigureLimb& Set(int index, int parent, float length, float r0, float r1, zx::Color colour, int layer) {
    zx::FigureLimb& l = limbs[static_cast<std::size_t>(index)];
    l.parent = parent;
    l.length = length * h;
    l.startRadius = r0 * h;
    l.endRadius = r1 * h;
    l.color = colour;
    l.layer = layer;
    l.visible = true;
    l.restAngle = 0;
    return l;
  }

  void Body() {
    const float b = look.bulk, legs = look.legLength;
    // The chest grows slower than the limbs, so that a big body keeps its neck.
    const float chest = 0.092f * (1 + (b * look.shoulders - 1) * 0.45f);
    // With bulk 1.5 and normal shoulders the chest grows by 22.5 percent while the arms and legs
    // grow by 50.
    Set(FighterRig::Torso, -1, kTorso, 0.08f * (1 + (b - 1) * 0.5f), chest, look.top, 2);
    // A limb without length and with equal radii is a ball, here at the hip, where it covers the
    // joints of torso and thighs.
    Set(FighterRig::Pelvis, -1, 0, 0.088f * b, 0.088f * b, look.trousers, 3);
    Set(FighterRig::Neck, FighterRig::Torso, kNeck, 0.032f * b, 0.03f * b, look.skin, 3);
    Set(FighterRig::Head, FighterRig::Neck, 0, kHead, kHead, look.skin, 4);
    // An unseen arm that reaches forward from the head's centre, to carry the eye at its tip.
    zx::FigureLimb& eyeJoint = Set(FighterRig::EyeJoint, FighterRig::Head, kHead * 0.55f, 0, 0, look.skin, 6);
    eyeJoint.visible = false;
    eyeJoint.restAngle = 80;
    Set(FighterRig::Eye, FighterRig::EyeJoint, 0, 0.011f, 0.011f, {0.08f, 0.06f, 0.06f, 1}, 6);
    for (bool nearSide : {false, true}) {
      const float shade = nearSide ? 1 : kFarShade;
      const int layerArm = nearSide ? 8 : 0, layerLeg = nearSide ? 7 : 0;
      const int upper = nearSide ? FighterRig::NearUpperArm : FighterRig::FarUpperArm;
      const int fore = nearSide ? FighterRig::NearForearm : FighterRig::FarForearm;
      const int hand = nearSide ? FighterRig::NearHand : FighterRig::FarHand;
      const int thigh = nearSide ? FighterRig::NearThigh : FighterRig::FarThigh;
      const int shin = nearSide ? FighterRig::NearShin : FighterRig::FarShin;
      const int foot = nearSide ? FighterRig::NearFoot : FighterRig::FarFoot;
      Set(upper, FighterRig::Torso, kUpperArm, 0.042f * b, 0.036f * b, Shaded(look.sleeves, shade), layerArm)
          .attachAt = kShoulderAt;
      Set(fore, upper, kForearm, 0.035f * b, 0.031f * b, Shaded(look.skin, shade), layerArm);
      // The near hand's layer 10 is above the weapons at 9 and the forearm at 8, so the fist
      // covers the handle.
      Set(hand, fore, 0, kHand * b, kHand * b, Shaded(look.gloves, shade), nearSide ? 10 : 0);
      Set(thigh, -1, kThigh * legs, 0.056f * b, 0.046f * b, Shaded(look.trousers, shade), layerLeg);
      Set(shin, thigh, kShin * legs, 0.043f * b, 0.034f * b, Shaded(look.trousers, shade), layerLeg);
      // The rest angle turns the foot forward from the line of the shin.
      Set(foot, shin, kFoot, kFootRadius * b, kFootRadius * b, Shaded(look.shoes, shade), layerLeg).restAngle = -90;
    }
    // Weapons, held in the near hand; the poser shows the one in use.
    Set(FighterRig::Pipe, FighterRig::NearForearm, 0.5f, 0.022f, 0.022f, {0.62f, 0.66f, 0.72f, 1}, 9);
    Set(FighterRig::Bat, FighterRig::NearForearm, 0.48f, 0.026f, 0.05f, {0.72f, 0.5f, 0.26f, 1}, 9);
  }

  void HairStyle() {
    const float r = kHead;
    // A cap of hair over the back of the head, leaving the face clear.
    zx::FigureLimb& hair = Set(FighterRig::Hair, FighterRig::Head, r * 0.4f, r * 0.74f, r * 0.74f, look.hairColour, 5);
    hair.restAngle = -55;
    // Styles with no second piece leave this slot hidden and without size; extraAs fills the same
    // slot and makes it visible.
    zx::FigureLimb& extra = Set(FighterRig::HairExtra, FighterRig::Head, 0, 0, 0, look.hairColour, 1);
    extra.visible = false;
    auto extraAs = [&](float length, float r0, float r1, float angle, int layer) {
      Set(FighterRig::HairExtra, FighterRig::Head, length, r0, r1, look.hairColour, layer).restAngle = angle;
    };
    switch (look.hair) {
      case Hair::Bald: hair.visible = false; break;
      case Hair::Short: break;
      case Hair::Spiky: extraAs(r * 1.35f, 0.028f, 0.006f, -25, 5); break;
      case Hair::Ponytail: extraAs(r * 1.7f, 0.03f, 0.018f, -125, 1); break;
      case Hair::Bun: extraAs(r * 1.05f, 0.036f, 0.036f, -50, 1); break;
      case Hair::Mohawk:
        // The strip replaces the cap of hair in the same slot, so no second piece is needed.
        Set(FighterRig::Hair, FighterRig::Head, r * 1.05f, 0.026f, 0.018f, look.hairColour, 5).restAngle = -15;
        break;
      case Hair::Long: extraAs(r * 2.4f, r * 0.75f, r * 0.55f, -160, 1); break;
      case Hair::Cap:
        hair.color = look.accent;
        hair.restAngle = -20;
        // This length is written directly and not through Set, so it has to be multiplied by the
        // height here.
        hair.length = r * 0.25f * h;
        extraAs(r * 1.3f, 0.014f, 0.012f, 70, 5);
        // This must follow extraAs, which gives the peak the hair colour.
        extra.color = Shaded(look.accent, 0.8f);
        break;
      case Hair::Afro:
        // A ball wider than the head, on layer 3 below the head's 4, so it frames the face without
        // covering it.
        Set(FighterRig::Hair, FighterRig::Head, r * 0.35f, r * 1.35f, r * 1.35f, look.hairColour, 3).restAngle = -35;
        break;
    }
    zx::FigureLimb& band = Set(FighterRig::Band, FighterRig::Head, r * 1.5f, 0.013f, 0.02f, look.accent, 5);
    band.restAngle = -105;
    band.visible = look.headband;
  }
};

}  // namespace

float FighterRig::HipHeight(const FighterLook& look) {
  // With height 1.8 and normal legs this is 1.8 * (0.5 + 0.032), about 0.96.
  return look.height * ((kThigh + kShin) * look.legLength + kFootRadius);
}

std::shared_ptr<const zx::FigureRig> FighterRig::Build(const FighterLook& look) {
  // The builder keeps a reference to the look, so it must not outlive this call.
  RigBuilder builder{look, look.height};
  builder.Body();
  builder.HairStyle();
  auto rig = std::make_shared<zx::FigureRig>();
  rig->limbs = std::move(builder.limbs);
  rig->outlineWidth = 0.012f * look.height;
  return rig;
}
