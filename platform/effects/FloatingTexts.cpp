#include "platform/effects/FloatingTexts.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/render/WorldProjection.h"

namespace zx {
namespace {

// Larger for a moment as it appears, so that it catches the eye.
constexpr float kPopShare = 0.15f, kPopScale = 1.4f;
// Fully opaque for the first half of its life.
constexpr float kFadeFrom = 0.5f;

}  // namespace

std::vector<FloatingTexts::Shown>& FloatingTexts::Alive() {
  static std::vector<Shown> alive;
  return alive;
}

void FloatingTexts::Prune(double now) {
  // An age below 0 is a text of an earlier run, whose clock started later.
  std::erase_if(Alive(), [now](const Shown& s) {
    const double age = now - s.startedAt;
    return age < 0 || age > kLife;
  });
}

void FloatingTexts::Add(const std::string& text, Vec3 position, Color color, float size) {
  if (text.empty()) return;
  const double now = Time::timeExact();
  Prune(now);
  std::vector<Shown>& alive = Alive();
  if (alive.size() >= kMostAlive) alive.erase(alive.begin());
  alive.push_back({text, position, color, size, now});
}

const std::vector<FloatingTexts::Shown>& FloatingTexts::Living() {
  Prune(Time::timeExact());
  return Alive();
}

std::vector<FloatingTexts::Placed> FloatingTexts::Place(const WorldProjection& projection) {
  const double now = Time::timeExact();
  std::vector<Placed> placed;
  for (const Shown& s : Living()) {
    const float t = static_cast<float>((now - s.startedAt) / kLife);  // 0 to 1
    const float rise = kRise * (1 - (1 - t) * (1 - t));                // quick at first, then slowing
    const float pop = t < kPopShare ? kPopScale - (kPopScale - 1) * t / kPopShare : 1;
    const float fade = t < kFadeFrom ? 1 : (1 - t) / (1 - kFadeFrom);
    Color c = s.color;
    c.a *= std::clamp(fade, 0.0f, 1.0f);
    placed.push_back({s.text, projection.ScreenX(s.position.x), projection.ScreenY(s.position.y + rise, s.position.z),
                      s.size * projection.pixelsPerUnit(), pop, c});
  }
  return placed;
}

void FloatingTexts::Clear() { Alive().clear(); }

}  // namespace zx
