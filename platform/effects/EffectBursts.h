#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace zx {

class WorldProjection;
struct ShapeMesh;

// What a named effect looks like when it is shown in the level: a burst of
// particles that fly out from its point and fade over its life, worked out
// from its age alone (nothing moves between draws, so a run without a window
// pays only for remembering it).
struct BurstStyle {
  enum class Kind { Sparks, Puffs, Ring };
  Kind kind = Kind::Sparks;
  Color color{1, 0.9f, 0.4f, 1};
  Color core{1, 1, 1, 0.9f};  // a flash at the point that shrinks away (alpha 0: none)
  int count = 10;
  float life = 0.25f;  // seconds of game time
  float speed = 3;     // world units per second
  float size = 0.06f;  // world units: a spark's thickness, a puff's radius
};

// The effects shown lately, kept for as long as they live and drawn over
// the level's sprites.
class EffectBursts {
public:
  static constexpr std::size_t kMostAlive = 64;

  // The look of an effect; names without one are not drawn.
  static void SetStyle(const std::string& name, const BurstStyle& style);
  static const BurstStyle* StyleOf(const std::string& name);
  // Remembers a showing at `position` at the present game time (when the name has a style).
  static void Add(const std::string& name, Vec3 position);
  // Appends every living burst to `mesh`; those whose life is over are dropped.
  static void AddTo(const WorldProjection& projection, ShapeMesh& mesh);
  static std::size_t AliveCount();
  static void Clear();

private:
  struct Burst {
    const BurstStyle* style;
    Vec3 position;
    double startedAt;
    std::uint32_t seed;
  };
  static void Prune(double now);
  static std::map<std::string, BurstStyle>& Styles();
  static std::vector<Burst>& Alive();
};

}  // namespace zx
