#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class CameraFollow;

// A zone of the level (a trigger volume on the same object): when the hero
// walks in, the camera's zoom point moves to `zoomValue` in depth. Leaving
// changes nothing; the next zone sets the next value. Other colliders are
// ignored.
class ZoomTrigger : public zx::Component {
public:
  float zoomValue = 0;
  // The scene's camera, looked up at the first entry and kept.
  zx::Ref<CameraFollow> cf;

  void OnTriggerEnter(zx::Collider& other) override;
};
