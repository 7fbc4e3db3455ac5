#include "platform/render/DrawnPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/render/SdlPainter.h"
#include "platform/render/UiPictures.h"

namespace zx {
namespace {
Color Tinted(Color c, Color tint) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; }

ScreenRect Inset(const ScreenRect& r, float by) { return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by}; }

void Circle(SdlPainter& painter, const ScreenRect& square, Color color) {
  painter.FillRoundedRect(square, square.w / 2, color);
}

// A fixed scatter: the same towers, windows and stars at every size.
std::uint32_t Scatter(std::uint32_t a, std::uint32_t b) {
  std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return h;
}
float Unit(std::uint32_t a, std::uint32_t b) { return static_cast<float>(Scatter(a, b) % 1000) / 1000.0f; }

// The skyline's layout, in the 1280 x 720 units of the canvas: towers stand
// on the street's far kerb.
constexpr float kDesignW = 1280, kDesignH = 720;
constexpr float kGroundY = 540;
constexpr Color kSkyTop{0.035f, 0.04f, 0.1f, 1};
constexpr Color kSkyLow{0.24f, 0.12f, 0.22f, 1};
constexpr Color kFarTower{0.13f, 0.09f, 0.19f, 1};
constexpr Color kNearTower{0.06f, 0.06f, 0.1f, 1};
constexpr Color kNearTowerLit{0.09f, 0.09f, 0.15f, 1};  // the side the moon lights
constexpr Color kDarkWindow{0.1f, 0.1f, 0.16f, 1};
constexpr Color kWarmWindow{1.0f, 0.78f, 0.4f, 1};
constexpr Color kCoolWindow{0.62f, 0.8f, 1.0f, 1};
constexpr Color kMoon{0.96f, 0.93f, 0.8f, 1};

struct Tower {
  float centreX, width, height;
};
// The near row, as the menu's street had it, centred on the canvas.
constexpr Tower kNearTowers[] = {{-520, 170, 220}, {-330, 130, 310}, {-130, 190, 250},
                                 {90, 150, 320},   {300, 210, 230},  {510, 160, 290}};
}  // namespace

bool DrawnPictures::Draw(const std::string& name, const ScreenRect& rect, Color tint, SdlPainter& painter) {
  if (name == "coin")
    Coin(rect, tint, painter);
  else if (name == "switch-on" || name == "switch-off")
    Switch(name == "switch-on", rect, tint, painter);
  else if (name == "night-skyline")
    Skyline(rect, tint, painter);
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

void DrawnPictures::Skyline(const ScreenRect& rect, Color tint, SdlPainter& painter) {
  const int w = static_cast<int>(std::lround(rect.w)), h = static_cast<int>(std::lround(rect.h));
  const UiPictures::Key key{UiPictures::kSkyline, 0, w, h, UiPictures::Packed(tint)};
  painter.uiPictures().Draw(painter, key, rect.x, rect.y, tint.a, [&](const ScreenRect& box, float opacity) {
    PaintSkyline(box, {tint.r, tint.g, tint.b, tint.a * opacity}, painter);
  }, {0, 0, 0, 0}, {0, h});
}

void DrawnPictures::PaintSkyline(const ScreenRect& box, Color tint, SdlPainter& painter) {
  const float sx = box.w / kDesignW, sy = box.h / kDesignH, s = std::min(sx, sy);
  auto at = [&](float x, float y, float w, float h) { return ScreenRect{box.x + x * sx, box.y + y * sy, w * sx, h * sy}; };
  auto fill = [&](const ScreenRect& r, Color c) { painter.FillRect(r, Tinted(c, tint)); };

  painter.FillGradientRect(at(0, 0, kDesignW, kGroundY), Tinted(kSkyTop, tint), Tinted(kSkyLow, tint));
  fill(at(0, kGroundY, kDesignW, kDesignH - kGroundY), kSkyLow);
  for (std::uint32_t i = 0; i < 48; ++i) {
    const float size = 1.5f + 1.5f * Unit(i, 3);
    fill({box.x + Unit(i, 1) * box.w, box.y + Unit(i, 2) * box.h * 0.42f, size * s, size * s},
         {1, 1, 0.92f, 0.35f + 0.55f * Unit(i, 4)});
  }
  // The moon with its glow, high on the left, clear of the title.
  // Whole pixels, so that a circle's upper and lower rows meet without a seam.
  const float moonX = std::round(box.x + 150 * sx), moonY = std::round(box.y + 120 * sy), moonR = std::round(34 * s);
  for (int ring = 3; ring >= 1; --ring) {
    const float r = std::round(moonR * (1 + 0.45f * ring));
    Circle(painter, {moonX - r, moonY - r, 2 * r, 2 * r}, Tinted({1, 0.95f, 0.8f, 0.05f}, tint));
  }
  Circle(painter, {moonX - moonR, moonY - moonR, 2 * moonR, 2 * moonR}, Tinted(kMoon, tint));
  Circle(painter, {moonX - moonR * 0.45f, moonY - moonR * 0.2f, moonR * 0.4f, moonR * 0.4f},
         Tinted({0.86f, 0.83f, 0.72f, 1}, tint));
  Circle(painter, {moonX + moonR * 0.15f, moonY + moonR * 0.3f, moonR * 0.28f, moonR * 0.28f},
         Tinted({0.88f, 0.85f, 0.74f, 1}, tint));

  // The far row: a close-set band of towers with a few dim windows.
  std::uint32_t n = 0;
  for (float x = -20; x < kDesignW; ++n) {
    const float tw = 50 + 45 * Unit(n, 11), th = 150 + 150 * Unit(n, 12);
    fill(at(x, kGroundY - th, tw, th), kFarTower);
    for (float wy = kGroundY - th + 14; wy < kGroundY - 20; wy += 22)
      for (float wx = x + 8; wx + 6 < x + tw - 6; wx += 16)
        if (Scatter(static_cast<std::uint32_t>(wx), static_cast<std::uint32_t>(wy)) % 9 == 0)
          fill(at(wx, wy, 6, 9), {0.55f, 0.42f, 0.36f, 1});
    x += tw + 4 + 14 * Unit(n, 13);
  }

  // The near row: dark towers lit on one side, their windows in rows, some
  // lit warm, a few blue with a screen's light, the rest dark.
  n = 0;
  for (const Tower& t : kNearTowers) {
    ++n;
    const float left = kDesignW / 2 + t.centreX - t.width / 2, top = kGroundY - t.height;
    fill(at(left, top, t.width, t.height), kNearTower);
    fill(at(left, top, 8, t.height), kNearTowerLit);
    fill(at(left + t.width * 0.25f, top - 18, t.width * 0.3f, 18), kNearTower);  // the stair housing on the roof
    if (n % 2 == 0) fill(at(left + t.width * 0.7f, top - 46, 3, 46), kNearTower);  // an aerial
    fill(at(left - 4, top, t.width + 8, 5), kNearTowerLit);                          // the roof's ledge
    const int columns = static_cast<int>((t.width - 24) / 26);
    const float margin = (t.width - (columns * 26 - 12)) / 2;
    int row = 0;
    for (float wy = top + 22; wy + 18 < kGroundY - 12; wy += 32, ++row)
      for (int c = 0; c < columns; ++c) {
        const std::uint32_t roll = Scatter(n * 131 + static_cast<std::uint32_t>(row), static_cast<std::uint32_t>(c)) % 10;
        const Color glass = roll < 3 ? kWarmWindow : roll == 3 ? kCoolWindow : kDarkWindow;
        fill(at(left + margin + c * 26, wy, 14, 18), glass);
      }
  }
}

}  // namespace zx
