#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

// A piece of something that broke: thrown out with `velocity`, it spins,
// falls under gravity onto the street (y = 0), slides to a stop, lies there
// for `rest` seconds and then fades out over `fade` seconds and is gone. All
// on the game's scaled clock. Its object's sprite is what fades; a holder
// with nothing but pieces under it goes with the last of them.
class FlyingPiece : public zx::Component {
public:
  zx::Vec3 velocity{};
  float spin = 0;  // degrees per second while in the air
  float gravity = 9.81f;
  float rest = 1.5f;
  float fade = 0.6f;

  void Update() override;
  bool landed() const { return landed_; }

private:
  void Vanish();

  bool landed_ = false;
  float lying_ = 0;  // seconds since it landed
};
