#pragma once
#include <string>
#include <vector>

#include "platform/render/CanvasLayout.h"
#include "platform/render/UiDrawList.h"

namespace zx {

class FigureImage;
class FillBar;
class Image;
class SdlPainter;
class Text;

// Draws the interface over the level: the widgets of a draw list back to
// front, and the toast of the moment.
class UiPainter {
public:
  static void Paint(const std::vector<UiDrawList::Entry>& entries, SdlPainter& painter, const CanvasLayout& layout);
  // A dark rounded box near the bottom centre with `text` in it, faded by `opacity`.
  static void PaintToast(const std::string& text, float opacity, SdlPainter& painter, const CanvasLayout& layout);

private:
  static void PaintImage(const Image& image, const ScreenRect& rect, SdlPainter& painter);
  static void PaintFigure(const FigureImage& figure, const ScreenRect& rect, SdlPainter& painter);
  static void PaintFillBar(const FillBar& bar, const ScreenRect& rect, SdlPainter& painter);
  static void PaintText(const Text& text, const ScreenRect& rect, SdlPainter& painter, const CanvasLayout& layout);
};

}  // namespace zx
