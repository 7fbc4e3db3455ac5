/*
 * Keeps the recently shown bursts in one shared list and rebuilds their shapes from that list on
 * every draw. Add looks up the style and stores a pointer to it with the place, start time and a
 * seed; AddTo turns age and seed into ellipses and streaks through Scatter. Both prune first, so
 * dead bursts leave the list only when one of these two runs.
 */
#include "platform/effects/EffectBursts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Time.h"
#include "platform/render/FigureGeometry.h"
#include "platform/render/WorldProjection.h"

namespace zx {
namespace {

// A fixed scatter per burst and particle, so the same showing looks the same in every run.
float Scatter(std::uint32_t seed, int particle, int salt) {
  // A different odd multiplier for each input keeps particle 1 with salt 2 apart from particle 2
  // with salt 1. The result runs from 0 to 1, both included.
  std::uint32_t h = seed * 0x9E3779B1u ^ static_cast<std::uint32_t>(particle) * 0x85EBCA77u ^
                    static_cast<std::uint32_t>(salt) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return static_cast<float>(h & 0xFFFFu) / 65535.0f;
}

Color Faded(Color c, float keep) { return {c.r, c.g, c.b, c.a * keep}; }

void AddStreak(ShapeMesh& mesh, float x0, float y0, float x1, float y1, float r, Color color) {
  const float dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
  // Under half a pixel the direction is meaningless, and a length of 0 would divide by zero below,
  // so a dot stands in.
  if (len < 0.5f) {
    mesh.AddEllipse(x0, y0, r, r, color);
    return;
  }
  const float nx = -dy / len * r, ny = dx / len * r;
  // A thin diamond: pointed at both ends, widest a third of the way out.
  const float mx = x0 + dx * 0.35f, my = y0 + dy * 0.35f;
  const ShapeVertex corners[4] = {{x0, y0, color}, {mx + nx, my + ny, color}, {x1, y1, color}, {mx - nx, my - ny, color}};
  mesh.AddConvex(corners, 4);
}

}  // namespace

std::map<std::string, BurstStyle>& EffectBursts::Styles() {
  static std::map<std::string, BurstStyle> styles;
  return styles;
}

std::vector<EffectBursts::Burst>& EffectBursts::Alive() {
  static std::vector<Burst> alive;
  return alive;
}

// Map entries keep their address as others are added, so the pointers held by living bursts stay
// valid. Restyling a name overwrites its entry in place and also changes its living bursts.
void EffectBursts::SetStyle(const std::string& name, const BurstStyle& style) { Styles()[name] = style; }

const BurstStyle* EffectBursts::StyleOf(const std::string& name) {
  const auto it = Styles().find(name);
  return it == Styles().end() ? nullptr : &it->second;
}

void EffectBursts::Prune(double now) {
  // An age below 0 is a burst of an earlier run, whose clock started later.
  std::erase_if(Alive(), [now](const Burst& b) {
    const double age = now - b.startedAt;
    return age < 0 || age > b.style->life;
  });
}

void EffectBursts::Add(const std::string& name, Vec3 position) {
  const BurstStyle* style = StyleOf(name);
  if (!style) return;
  static std::uint32_t shown = 0;
  const double now = Time::timeExact();
  Prune(now);
  std::vector<Burst>& alive = Alive();
  // Bursts are appended in time order, so the front one is the oldest and makes room at the cap.
  if (alive.size() >= kMostAlive) alive.erase(alive.begin());
  alive.push_back({style, position, now, ++shown});
}

std::size_t EffectBursts::AliveCount() { return Alive().size(); }

void EffectBursts::Clear() { Alive().clear(); }

void EffectBursts::AddTo(const WorldProjection& projection, ShapeMesh& mesh) {
  const double now = Time::timeExact();
  Prune(now);
  const float ppu = projection.pixelsPerUnit();
  for (const Burst& b : Alive()) {
    const BurstStyle& s = *b.style;
    // The floor avoids dividing by zero for a style whose life is 0, which Prune keeps while its
    // age is exactly 0.
    const float t = static_cast<float>((now - b.startedAt) / std::max(1e-3f, s.life));  // 0 to 1
    const float keep = 1 - t;
    const float cx = projection.ScreenX(b.position.x), cy = projection.ScreenY(b.position.y, b.position.z);
    if (s.core.a > 0) {
      // Shrinks slowly at first: with size 0.06 the radius starts at 0.24 units and is still 0.18
      // halfway through.
      const float r = s.size * 4 * ppu * (1 - t * t);
      mesh.AddEllipse(cx, cy, r, r, Faded(s.core, keep));
    }
    for (int i = 0; i < s.count; ++i) {
      const float spread = Scatter(b.seed, i, 1), pace = 0.55f + 0.45f * Scatter(b.seed, i, 2);
      if (s.kind == BurstStyle::Kind::Puffs) {
        // Along the floor, either way, rising a little as they grow.
        const float side = (i % 2 == 0 ? 1.0f : -1.0f) * (0.3f + spread);
        // The square root spends the speed early: a quarter of the way through its life a puff has
        // covered half its distance.
        const float out = s.speed * pace * std::sqrt(t) * 0.35f;
        const float r = s.size * ppu * (0.6f + 1.4f * t) * (0.7f + 0.6f * Scatter(b.seed, i, 3));
        mesh.AddEllipse(cx + side * out * ppu, cy - t * 0.15f * ppu - r * 0.3f, r, r * 0.75f, Faded(s.color, keep * keep));
        continue;
      }
      // Ring particles sit at even steps, so 10 of them are 36 degrees apart; sparks take a
      // scattered angle.
      const float angle = 2 * std::numbers::pi_v<float> * (s.kind == BurstStyle::Kind::Ring
                                                               ? static_cast<float>(i) / s.count
                                                               : spread);
      const float dx = std::cos(angle), dy = -std::sin(angle);
      const float reach = s.speed * pace * ppu * (s.kind == BurstStyle::Kind::Ring ? 0.25f + t * 0.25f : t * 0.3f + 0.05f);
      const float tail = s.kind == BurstStyle::Kind::Ring ? 0.12f * ppu : reach * 0.6f;
      const float x1 = cx + dx * reach, y1 = cy + dy * reach;
      // The extra half pixel keeps a streak visible as its thickness shrinks towards 0.
      AddStreak(mesh, x1 - dx * tail, y1 - dy * tail, x1, y1, s.size * ppu * keep + 0.5f, Faded(s.color, keep));
    }
  }
}

}  // namespace zx
