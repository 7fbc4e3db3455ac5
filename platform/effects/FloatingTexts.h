#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace zx {

class WorldProjection;

// Short texts that rise from a point of the level and fade (the damage of a
// blow over the struck unit). Like the effect bursts, each is worked out from
// its age alone when it is drawn, so a run without a window only remembers
// the latest few.
class FloatingTexts {
public:
  static constexpr std::size_t kMostAlive = 32;
  static constexpr float kLife = 0.8f;  // seconds of game time
  static constexpr float kRise = 0.7f;  // world units over its life

  struct Shown {
    std::string text;
    Vec3 position;  // where it starts
    Color color;
    float size;  // letter height in world units
    double startedAt;
  };
  // Where and how one is drawn now, in window pixels.
  struct Placed {
    std::string text;
    float x, y;  // centre
    float pixelSize;
    float scale;  // larger than 1 for a moment as it appears
    Color color;  // its alpha fades with age
  };

  // Remembers a text shown at `position` at the present game time.
  static void Add(const std::string& text, Vec3 position, Color color, float size);
  // Those still alive, oldest first.
  static const std::vector<Shown>& Living();
  static std::vector<Placed> Place(const WorldProjection& projection);
  static void Clear();

private:
  static void Prune(double now);
  static std::vector<Shown>& Alive();
};

}  // namespace zx
