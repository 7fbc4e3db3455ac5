#pragma once
#include <optional>

#include "platform/core/Math.h"

namespace zx {

// A sky for the level's backdrop: a vertical gradient from `top` at the top
// of the window to `horizon` where the floor begins.
struct SkyMaterial {
  Color top{0.16f, 0.18f, 0.24f, 1};
  Color horizon{0.16f, 0.18f, 0.24f, 1};
  bool operator==(const SkyMaterial&) const = default;
};

// The scene's environment, as the renderer draws it: the sky, a three-colour
// ambient light (sky above, equator across the street, ground below) and
// distance fog. Each scene starts from the defaults below (no sky of its own,
// white ambient light, no fog); a theme component sets them.
class RenderSettings {
public:
  enum class FogMode { Linear };

  static inline std::optional<SkyMaterial> skybox;
  static inline Color ambientSkyColor{1, 1, 1, 1};
  static inline Color ambientEquatorColor{1, 1, 1, 1};
  static inline Color ambientGroundColor{1, 1, 1, 1};
  static inline bool fog = false;
  static inline FogMode fogMode = FogMode::Linear;
  static inline Color fogColor{0.5f, 0.5f, 0.5f, 1};
  static inline float fogStartDistance = 0;
  static inline float fogEndDistance = 300;

  // How much of the fog colour covers a colour seen from `distance`
  // (0 without fog, or nearer than the start; 1 from the end on).
  static float FogAmount(float distance);
  // Back to the defaults, as each scene load does.
  static void Reset();
};

}  // namespace zx
