/*
 * Turns each draw list entry into calls on the painter. Paint finds the entry's screen rectangle,
 * adjusts it and its colour for the highlighted button, and passes it on by the widget's type.
 * Images and bars share PaintImage, which draws either a picture or a plain look. PaintToast
 * stands apart from the list and sizes its own box from the measured text. No state is kept
 * between calls.
 */
#include "platform/render/UiPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/DrawnPictures.h"
#include "platform/render/SdlPainter.h"
#include "platform/render/WidgetLooks.h"
#include "platform/ui/Button.h"
#include "platform/ui/FigureImage.h"
#include "platform/ui/FillBar.h"
#include "platform/ui/Text.h"

namespace zx {
namespace {

constexpr float kToastCentreY = -270;  // canvas units, near the bottom edge
constexpr int kToastFontSize = 26;
constexpr float kToastPadX = 28, kToastPadY = 14, kToastRadius = 14;
constexpr float kToastMaxWidth = 1000;
constexpr Color kToastBox{0.06f, 0.06f, 0.08f, 0.86f};

// An image placed in pixels takes its own numbers directly instead of going to canvas units and
// back, which could shift it by rounding.
ScreenRect ScreenRectOf(const UiDrawList::Entry& entry, const CanvasLayout& layout) {
  const auto* image = dynamic_cast<const Image*>(entry.widget);
  if (image && image->usePixelRect) return {image->pixelX, image->pixelY, image->pixelWidth, image->pixelHeight};
  return layout.ToScreen(entry.rect);
}

constexpr float kHoverLighten = 0.18f;
constexpr float kPressedShade = 0.8f;
constexpr float kPressedScale = 0.94f;

// The object counts as within itself, so a button's own face matches as well as its labels.
bool IsWithin(const GameObject& object, const GameObject& ancestor) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (o == &ancestor) return true;
  return false;
}

// Moves each channel the given share of the way to 1, so it can't pass white: 0.5 by 0.18 gives
// 0.59.
Color Lighter(Color c, float by) { return {c.r + (1 - c.r) * by, c.g + (1 - c.g) * by, c.b + (1 - c.b) * by, c.a}; }
Color Shaded(Color c, float by) { return {c.r * by, c.g * by, c.b * by, c.a}; }

// A button that cannot be pressed now shows it: its face loses its colour
// (a face the game has already greyed stays as it is).
Color Disabled(Color c) {
  // The weights add up to 1, which is why a colour that is already grey comes out unchanged.
  const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  return {grey, grey, grey, c.a};
}

bool IsDisabledButtonFace(const GameObject& object) {
  const Button* button = object.GetComponent<Button>();
  return button && !button->interactable;
}

// With centre 200 and scale 0.94, a rectangle at x 100 and 200 wide moves to x 106 and becomes 188
// wide.
ScreenRect ScaledAbout(const ScreenRect& r, float cx, float cy, float s) {
  return {cx + (r.x - cx) * s, cy + (r.y - cy) * s, r.w * s, r.h * s};
}

}  // namespace

void UiPainter::Paint(const std::vector<UiDrawList::Entry>& entries, SdlPainter& painter, const CanvasLayout& layout,
                      const ButtonHighlight& highlight) {
  // The button's face comes before its labels in the list, so its centre is known when they are drawn.
  float centreX = 0, centreY = 0;
  for (const UiDrawList::Entry& entry : entries) {
    ScreenRect rect = ScreenRectOf(entry, layout);
    const GameObject& object = entry.widget->gameObject();
    const bool hot = highlight.button && IsWithin(object, *highlight.button);
    const bool face = hot && &object == highlight.button;
    // Taken before the rectangle is shrunk, and kept for the later entries: labels shrink about
    // the face's centre, not their own, so the button moves as one piece.
    if (face) centreX = rect.x + rect.w / 2, centreY = rect.y + rect.h / 2;
    if (hot && highlight.pressed) rect = ScaledAbout(rect, centreX, centreY, kPressedScale);
    // A FillBar is an Image too, so it has to be tested before Image or its groove and fill would
    // be lost.
    if (const auto* bar = dynamic_cast<const FillBar*>(entry.widget)) {
      PaintFillBar(*bar, rect, painter);
    } else if (const auto* figure = dynamic_cast<const FigureImage*>(entry.widget)) {
      PaintFigure(*figure, rect, painter);
    } else if (const auto* image = dynamic_cast<const Image*>(entry.widget)) {
      Color color = image->color;
      // The highlight wins over the disabled look, as greying is tried only for an image that
      // isn't the highlighted face.
      if (face) color = highlight.pressed ? Shaded(color, kPressedShade) : Lighter(color, kHoverLighten);
      else if (IsDisabledButtonFace(object)) color = Disabled(color);
      PaintImage(*image, rect, color, painter, face && highlight.pressed);
    } else if (const auto* text = dynamic_cast<const Text*>(entry.widget)) {
      PaintText(*text, rect, painter, layout);
    }
  }
}

void UiPainter::PaintFigure(const FigureImage& figure, const ScreenRect& rect, SdlPainter& painter) {
  if (rect.IsEmpty() || !figure.rig || figure.figureHeight <= 0) return;
  // The share of the figure's height left in view. The floor of 0.05 keeps the division below from
  // reaching zero or turning negative when cropBottom is 1 or more.
  const float shown = std::max(0.05f, 1 - figure.cropBottom);
  FigureGeometry::Placement at;
  at.scale = rect.h / (figure.figureHeight * shown);
  at.x = rect.x + rect.w / 2;
  // The cropped part hangs below the rectangle and the clip cuts it off. For a height of 2, a crop
  // of 0.25 and a rectangle 150 high, the scale is 150 / 1.5 = 100 and y lies 50 pixels under the
  // bottom edge.
  at.y = rect.y + rect.h + figure.figureHeight * figure.cropBottom * at.scale;
  at.facing = figure.facingLeft ? -1.0f : 1.0f;
  painter.PushClip(rect);
  painter.DrawFigure(figure.rig, figure.pose, at, figure.color);
  painter.PopClip();
}

void UiPainter::PaintImage(const Image& image, const ScreenRect& rect, Color color, SdlPainter& painter,
                           bool pressed) {
  // A sprite name goes to DrawnPictures first, and to the painter's own pictures only when that
  // returns false.
  if (image.sprite.empty())
    PaintLook(image.look, rect, color, painter, pressed);
  else if (!DrawnPictures::Draw(image.sprite, rect, color, painter))
    painter.DrawPicture(image.sprite, rect, color);
}

void UiPainter::PaintLook(Image::Look look, const ScreenRect& rect, Color color, SdlPainter& painter, bool pressed) {
  switch (look) {
    case Image::Look::Button: WidgetLooks::Button(rect, color, pressed, painter); return;
    case Image::Look::Rounded: WidgetLooks::Rounded(rect, color, painter); return;
    case Image::Look::Panel: WidgetLooks::Panel(rect, color, painter); return;
    case Image::Look::Shadow: WidgetLooks::Shadow(rect, color, painter); return;
    case Image::Look::Flat: break;
  }
  // Reached by Flat, and by any value without a case above.
  painter.FillRect(rect, color);
}

void UiPainter::PaintFillBar(const FillBar& bar, const ScreenRect& rect, SdlPainter& painter) {
  if (rect.IsEmpty()) return;
  // The groove has the bar's own shape (a rounded bar, a rounded groove).
  if (bar.sprite.empty())
    PaintLook(bar.look, rect, bar.backColor, painter, false);
  else
    painter.FillRect(rect, bar.backColor);
  // Clamped so that an amount above 1 can't widen the clip past the groove; at 0 only the groove
  // shows.
  const float fill = Clamp01(bar.fillAmount);
  if (fill <= 0) return;
  // Clipping rather than shrinking keeps a bar's picture from being squeezed.
  painter.PushClip({rect.x, rect.y, rect.w * fill, rect.h});
  PaintImage(bar, rect, bar.color, painter);
  painter.PopClip();
}

void UiPainter::PaintText(const Text& text, const ScreenRect& rect, SdlPainter& painter, const CanvasLayout& layout) {
  const Vec3 scale = text.transform().lossyScale();
  SdlPainter::TextLook look;
  // The font is sized by the layout alone, and the transform's scale travels separately in scaleX
  // and scaleY. Size 20 at layout scale 1.5 gives 30 pixels.
  look.pixelSize = static_cast<int>(std::lround(text.fontSize * layout.scale()));
  look.bold = text.bold;
  look.color = text.color;
  look.align = text.align;
  look.scaleX = std::abs(scale.x);
  look.scaleY = std::abs(scale.y);
  // Uses the width before the transform's scale, matching pixelSize, so scaling a widget doesn't
  // change where its lines break.
  look.wrapWidth = static_cast<int>(std::lround(text.width * layout.scale()));
  painter.DrawText(text.text, look, rect);
}

void UiPainter::PaintToast(const std::string& text, float opacity, SdlPainter& painter, const CanvasLayout& layout) {
  if (text.empty() || opacity <= 0) return;
  const float s = layout.scale();
  SdlPainter::TextLook look;
  look.pixelSize = static_cast<int>(std::lround(kToastFontSize * s));
  look.color = {1, 1, 1, opacity};
  look.wrapWidth = static_cast<int>(kToastMaxWidth * s);
  // Measured with the same look it is drawn with, wrap width included, so the box fits the lines
  // that appear.
  const SdlPainter::Size size = painter.MeasureText(text, look);
  // The measured size is in pixels and the padding in canvas units, hence the division. At scale
  // 2, a text of 300 x 40 pixels gives a box of 150 + 56 = 206 by 20 + 28 = 48 units.
  const CanvasRect box{0, kToastCentreY, size.width / s + 2 * kToastPadX, size.height / s + 2 * kToastPadY};
  const ScreenRect rect = layout.ToScreen(box);
  Color fill = kToastBox;
  // Multiplied, not replaced, so the box stays translucent at full opacity and fades along with
  // the text: at 0.5 its alpha is 0.43.
  fill.a *= opacity;
  painter.FillRoundedRect(rect, kToastRadius * s, fill);
  painter.DrawText(text, look, rect);
}

}  // namespace zx
