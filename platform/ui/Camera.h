#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace zx {

// A scene camera. Only its enabled flag matters to game code (which camera
// shows the world); the renderer fills the frame with `backgroundColor`
// behind the canvases while an enabled camera of the highest depth looks.
class Camera : public Component {
public:
  Color backgroundColor{0.05f, 0.06f, 0.1f, 1};
  float fieldOfView = 60;
  int depth = 0;
};

}  // namespace zx
