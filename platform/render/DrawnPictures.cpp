#include "platform/render/DrawnPictures.h"

#include <algorithm>
#include <cmath>

#include "platform/render/SdlPainter.h"

namespace zx {
namespace {
Color Tinted(Color c, Color tint) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; }

ScreenRect Inset(const ScreenRect& r, float by) { return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by}; }

void Circle(SdlPainter& painter, const ScreenRect& square, Color color) {
  painter.FillRoundedRect(square, square.w / 2, color);
}
}  // namespace

bool DrawnPictures::Draw(const std::string& name, const ScreenRect& rect, Color tint, SdlPainter& painter) {
  if (name == "coin")
    Coin(rect, tint, painter);
  else if (name == "switch-on" || name == "switch-off")
    Switch(name == "switch-on", rect, tint, painter);
  else
    return false;
  return true;
}

void DrawnPictures::Coin(const ScreenRect& rect, Color tint, SdlPainter& painter) {
  const float d = std::min(rect.w, rect.h);
  const ScreenRect coin{rect.x + (rect.w - d) / 2, rect.y + (rect.h - d) / 2, d, d};
  Circle(painter, coin, Tinted({0.62f, 0.38f, 0.05f, 1}, tint));                       // shadowed edge
  Circle(painter, {coin.x, coin.y, d * 0.94f, d * 0.94f}, Tinted({1.0f, 0.78f, 0.2f, 1}, tint));  // rim
  const ScreenRect face = Inset(coin, d * 0.16f);
  Circle(painter, face, Tinted({0.86f, 0.58f, 0.1f, 1}, tint));  // the rim's inner step
  Circle(painter, Inset(face, d * 0.05f), Tinted({1.0f, 0.84f, 0.3f, 1}, tint));
  // A struck bar across the middle of the face, and the shine of light on the rim.
  painter.FillRoundedRect({coin.x + d * 0.44f, coin.y + d * 0.3f, d * 0.12f, d * 0.4f}, d * 0.06f,
                          Tinted({0.8f, 0.52f, 0.08f, 1}, tint));
  painter.FillRoundedRect({coin.x + d * 0.2f, coin.y + d * 0.14f, d * 0.22f, d * 0.12f}, d * 0.06f,
                          Tinted({1, 1, 0.9f, 0.7f}, tint));
}

void DrawnPictures::Switch(bool on, const ScreenRect& rect, Color tint, SdlPainter& painter) {
  const float radius = rect.h / 2;
  painter.FillRoundedRect(rect, radius, Tinted({0.04f, 0.04f, 0.07f, 0.6f}, tint));  // outline
  const ScreenRect track = Inset(rect, std::max(1.0f, rect.h * 0.06f));
  const Color trackColor = on ? Color{0.2f, 0.74f, 0.42f, 1} : Color{0.3f, 0.31f, 0.38f, 1};
  painter.FillRoundedRect(track, track.h / 2, Tinted(trackColor, tint));
  const float knob = track.h - 2 * std::max(2.0f, track.h * 0.1f);
  const float knobY = track.y + (track.h - knob) / 2;
  const float knobX = on ? track.x + track.w - knob - (knobY - track.y) : track.x + (knobY - track.y);
  Circle(painter, {knobX, knobY + knob * 0.06f, knob, knob}, Tinted({0, 0, 0, 0.25f}, tint));  // knob's shadow
  Circle(painter, {knobX, knobY, knob, knob}, Tinted({0.97f, 0.97f, 0.95f, 1}, tint));
  SdlPainter::TextLook look;
  look.pixelSize = std::max(8, static_cast<int>(std::lround(track.h * 0.42f)));
  look.bold = true;
  look.color = Tinted(on ? Color{1, 1, 1, 1} : Color{0.75f, 0.76f, 0.82f, 1}, tint);
  // The word sits in the half of the track the knob leaves free.
  const ScreenRect free = on ? ScreenRect{track.x, track.y, track.w - knob - 4, track.h}
                             : ScreenRect{track.x + knob + 4, track.y, track.w - knob - 4, track.h};
  painter.DrawText(on ? "ON" : "OFF", look, free);
}

}  // namespace zx
