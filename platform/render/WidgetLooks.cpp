/*
 * Draws buttons, plain fills, panels and soft ovals out of rounded, gradient and one-row
 * rectangles. Each look rounds its size to whole pixels, builds a key from kind, size and colour,
 * and hands UiPictures a function that paints it in a box. The colour's alpha travels apart from
 * the key as the opacity, so a fading look keeps using one picture. Anything else that changes the
 * pixels has to be in the key, or two looks would share a picture.
 */
#include "platform/render/WidgetLooks.h"

#include <algorithm>
#include <cmath>

#include "platform/render/SdlPainter.h"

namespace zx {
namespace {

Color Lighter(Color c, float by) { return {c.r + (1 - c.r) * by, c.g + (1 - c.g) * by, c.b + (1 - c.b) * by, c.a}; }
Color Shaded(Color c, float by) { return {c.r * by, c.g * by, c.b * by, c.a}; }
Color Faded(Color c, float opacity) { return {c.r, c.g, c.b, c.a * opacity}; }

int Pixels(float v) { return static_cast<int>(std::lround(v)); }

// The look's size in whole pixels, false when it is too small or too faint to draw.
bool Drawable(const ScreenRect& rect, Color color, int& w, int& h) {
  // Halves round away from zero, so a width of 1.5 counts as 2 and is drawn, while 1.4 counts as 1
  // and is not.
  w = Pixels(rect.w);
  h = Pixels(rect.h);
  return w >= 2 && h >= 2 && color.a > 0;
}

Color Opaque(Color c) { return {c.r, c.g, c.b, 1}; }

UiPictures::Key KeyOf(UiPictures::Kind kind, int variant, int width, int height, Color color) {
  return {kind, variant, width, height, UiPictures::Packed(color)};
}

float PanelRadius(float width, float height) { return std::clamp(std::min(width, height) * 0.06f, 3.0f, 20.0f); }

// The rows between the rounded corners, where a look covers its full width.
UiPictures::Rows SolidRows(float radius, int height) {
  // Rounded up, so that a row partly inside a corner is still blended: radius 10 in a height of 50
  // gives rows 10 to 40, radius 3.2 starts at row 4.
  const int corner = static_cast<int>(std::ceil(radius));
  return {corner, height - corner};
}

}  // namespace

float WidgetLooks::ButtonRadius(float width, float height) {
  return std::clamp(std::min(width, height) * 0.2f, 3.0f, 18.0f);
}

// A height of 50 gives 3 pixels; 20 is raised to 2 and 200 is held at 7.
int WidgetLooks::ShadowDrop(float height) { return std::clamp(Pixels(height * 0.06f), 2, 7); }

void WidgetLooks::Button(const ScreenRect& rect, Color face, bool pressed, SdlPainter& painter) {
  int w = 0, h = 0;
  if (!Drawable(rect, face, w, h)) return;
  const int drop = pressed ? 1 : ShadowDrop(rect.h);
  // The picture is taller than the button by the drop, to hold the shadow under it. The variant
  // keeps the pressed look apart from the resting one.
  const UiPictures::Key key = KeyOf(UiPictures::kButton, pressed ? 1 : 0, w, h + drop, face);
  const Color opaque = Opaque(face);
  painter.uiPictures().Draw(painter, key, rect.x, rect.y, face.a, [&](const ScreenRect& box, float opacity) {
    // The drop is taken off again, so the radius is the one the solid rows below are worked out
    // from; the two must agree, or corner rows would be copied unblended.
    const float radius = ButtonRadius(box.w, box.h - drop);
    const float edge = pressed ? std::clamp(std::round(h * 0.03f), 1.0f, 3.0f) : std::clamp(std::round(h * 0.08f), 2.0f, 8.0f);
    const float faceH = h - edge;
    painter.FillRoundedRect({box.x, box.y + drop, box.w, static_cast<float>(h)}, radius, {0, 0, 0, 0.38f * opacity});
    // The dark shape has the full height and the face stops short of it by `edge`, which leaves
    // the lower rim showing.
    painter.FillRoundedRect({box.x, box.y, box.w, static_cast<float>(h)}, radius, Faded(Shaded(opaque, 0.6f), opacity));
    painter.FillRoundedRect({box.x, box.y, box.w, faceH}, radius, Faded(opaque, opacity));
    // The top of the face catches the light: lighter along the top edge,
    // fading into the face by its middle. The rounded cap covers the corners,
    // the gradient the full-width rows under them.
    const Color lit = Faded(Lighter(opaque, 0.14f), opacity);
    const float fadeEnd = faceH * 0.5f;
    // At a height of 50 and radius 10 the edge is 4 and the face 46, so the cap fills rows 0 to 20
    // and the gradient covers rows 10 to 23. A button 6 high has radius 3 but a fade end of 2, and
    // gets no light.
    if (fadeEnd > radius) {
      painter.FillRoundedRect({box.x, box.y, box.w, 2 * radius}, radius, lit);
      painter.FillGradientRect({box.x, box.y + radius, box.w, fadeEnd - radius}, lit, Faded(opaque, opacity));
    }
  }, {0, 0, 0, 0}, SolidRows(ButtonRadius(w, h), h));
}

void WidgetLooks::Rounded(const ScreenRect& rect, Color fill, SdlPainter& painter) {
  int w = 0, h = 0;
  if (!Drawable(rect, fill, w, h)) return;
  const UiPictures::Key key = KeyOf(UiPictures::kRounded, 0, w, h, fill);
  const Color opaque = Opaque(fill);
  painter.uiPictures().Draw(painter, key, rect.x, rect.y, fill.a, [&](const ScreenRect& box, float opacity) {
    painter.FillRoundedRect(box, ButtonRadius(box.w, box.h), Faded(opaque, opacity));
  }, {0, 0, 0, 0}, SolidRows(ButtonRadius(w, h), h));
}

void WidgetLooks::Panel(const ScreenRect& rect, Color fill, SdlPainter& painter) {
  int w = 0, h = 0;
  if (!Drawable(rect, fill, w, h)) return;
  const UiPictures::Key key = KeyOf(UiPictures::kPanel, 0, w, h, fill);
  const Color opaque = Opaque(fill);
  painter.uiPictures().Draw(painter, key, rect.x, rect.y, fill.a, [&](const ScreenRect& box, float opacity) {
    const float radius = PanelRadius(box.w, box.h);
    const float border = std::min(box.w, box.h) >= 120 ? 2.0f : 1.0f;
    painter.FillRoundedRect(box, radius, Faded(Lighter(opaque, 0.16f), opacity));
    // Taking the border off the radius keeps both corners round the same centre. The radius is at
    // least 3 and the border at most 2, so it stays positive.
    painter.FillRoundedRect({box.x + border, box.y + border, box.w - 2 * border, box.h - 2 * border}, radius - border,
                            Faded(opaque, opacity));
  }, {0, 0, 0, 0}, SolidRows(PanelRadius(w, h), h));
}

void WidgetLooks::Shadow(const ScreenRect& rect, Color color, SdlPainter& painter) {
  int w = 0, h = 0;
  if (!Drawable(rect, color, w, h)) return;
  const UiPictures::Key key = KeyOf(UiPictures::kShadow, 0, w, h, color);
  // No solid rows are passed, since every part of the oval is translucent and needs blending.
  painter.uiPictures().Draw(painter, key, rect.x, rect.y, color.a, [&](const ScreenRect& box, float opacity) {
    // Nested ovals, each adding a little, soften the edge toward the middle.
    // Whole rows and columns, so that no pixel is covered twice by one oval.
    constexpr int kRings = 8;
    // Where all eight rings overlap, the cover is 1 - 0.84^8, about 0.75; where only the outermost
    // reaches, it is 0.16.
    constexpr float kRingAlpha = 0.16f;
    const Color ringColor{color.r, color.g, color.b, kRingAlpha * opacity};
    for (int ring = 0; ring < kRings; ++ring) {
      const float s = 1 - 0.09f * ring;
      const float halfW = box.w * s / 2, halfH = box.h * s / 2;
      const float cx = box.x + box.w / 2, cy = box.y + box.h / 2;
      const int top = Pixels(cy - halfH), bottom = Pixels(cy + halfH);
      for (int y = top; y < bottom; ++y) {
        // Measured at the middle of the row. Rounding can put that a little outside the oval,
        // hence the floor of zero under the root.
        const float dy = (y + 0.5f - cy) / halfH;
        const float half = halfW * std::sqrt(std::max(0.0f, 1 - dy * dy));
        const int left = Pixels(cx - half), right = Pixels(cx + half);
        if (right > left)
          painter.FillRect({static_cast<float>(left), static_cast<float>(y), static_cast<float>(right - left), 1},
                           ringColor);
      }
    }
  }, {color.r, color.g, color.b, 0});
}

}  // namespace zx
