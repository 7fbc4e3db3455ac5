#pragma once
#include <string>
#include <vector>

#include "platform/render/CanvasLayout.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/Image.h"

namespace zx {

class FigureImage;
class FillBar;
class GameObject;
class SdlPainter;
class Text;

// Draws the interface over the level: the widgets of a draw list back to
// front, and the toast of the moment.
// The button under the pointer: its face lightens on hover, and while it
// is held down the button darkens and sinks a little into the screen.
struct ButtonHighlight {
  const GameObject* button = nullptr;
  bool pressed = false;
};

class UiPainter {
public:

  static void Paint(const std::vector<UiDrawList::Entry>& entries, SdlPainter& painter, const CanvasLayout& layout,
                    const ButtonHighlight& highlight = {});
  // A dark rounded box near the bottom centre with `text` in it, faded by `opacity`.
  static void PaintToast(const std::string& text, float opacity, SdlPainter& painter, const CanvasLayout& layout);

private:
  static void PaintImage(const Image& image, const ScreenRect& rect, Color color, SdlPainter& painter,
                         bool pressed = false);
  static void PaintLook(Image::Look look, const ScreenRect& rect, Color color, SdlPainter& painter, bool pressed);
  static void PaintFigure(const FigureImage& figure, const ScreenRect& rect, SdlPainter& painter);
  static void PaintFillBar(const FillBar& bar, const ScreenRect& rect, SdlPainter& painter);
  static void PaintText(const Text& text, const ScreenRect& rect, SdlPainter& painter, const CanvasLayout& layout);
};

}  // namespace zx
