#include "platform/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

namespace zx {

float RenderSettings::FogAmount(float distance) {
  if (!fog || !std::isfinite(distance)) return 0;
  const float span = fogEndDistance - fogStartDistance;
  // A range with no width (or turned round) is a wall of fog at its end.
  if (!(span > 0)) return distance >= fogEndDistance ? 1.0f : 0.0f;
  return std::clamp((distance - fogStartDistance) / span, 0.0f, 1.0f);
}

void RenderSettings::Reset() {
  skybox.reset();
  ambientSkyColor = ambientEquatorColor = ambientGroundColor = {1, 1, 1, 1};
  fog = false;
  fogMode = FogMode::Linear;
  fogColor = {0.5f, 0.5f, 0.5f, 1};
  fogStartDistance = 0;
  fogEndDistance = 300;
}

}  // namespace zx
