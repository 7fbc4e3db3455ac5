#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/FigureGeometry.h"
#include "platform/render/FigureSprites.h"
#include "platform/render/FontCache.h"
#include "platform/render/PictureCache.h"
#include "platform/render/ScreenRect.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/TextCache.h"
#include "platform/ui/Text.h"

namespace zx {

// Drawing primitives on an SDL renderer, in window pixels, with alpha
// blending: fills, pictures by name, texts, and a stack of clip rectangles.
class SdlPainter {
public:
  struct TextLook {
    int pixelSize = 24;
    bool bold = false;
    Color color{1, 1, 1, 1};
    Text::Align align = Text::Align::Center;
    // Stretch of the drawn text, as when its page is being scaled.
    float scaleX = 1, scaleY = 1;
    // Pixels; 0 breaks lines only at newlines.
    int wrapWidth = 0;
  };
  struct Size {
    float width = 0, height = 0;
  };

  SdlPainter(SDL_Renderer* renderer, std::string pictureDirectory);

  void Clear(Color color);
  void FillRect(const ScreenRect& rect, Color color);
  void FillRoundedRect(const ScreenRect& rect, float radius, Color color);
  // Every triangle of the mesh, in one call.
  void FillShapes(const ShapeMesh& mesh);
  // A posed figure: copied from a kept picture of its pose when it has a
  // frame key, faces squarely and is not flashing; its triangles otherwise.
  void DrawFigure(const std::shared_ptr<const FigureRig>& rig, const FigurePose& pose,
                  const FigureGeometry::Placement& at, Color light);
  // The picture stretched over `rect` and tinted; a missing one shows as a
  // rectangle of the tint with the picture's name in it.
  void DrawPicture(const std::string& name, const ScreenRect& rect, Color tint, bool mirrored = false);
  // Vertically centred in `box`, aligned across it.
  void DrawText(const std::string& text, const TextLook& look, const ScreenRect& box);
  // The size `text` takes when drawn with `look` (0 x 0 when it can't be).
  Size MeasureText(const std::string& text, const TextLook& look);

  // Drawing stays inside `rect` (and any outer clip) until the matching PopClip.
  void PushClip(const ScreenRect& rect);
  void PopClip();

private:
  void ApplyClip();
  void DrawMissingPicture(const std::string& name, const ScreenRect& rect, Color color);
  bool ClippedAway() const { return !clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0); }

  SDL_Renderer* renderer_;
  FontCache fonts_;
  TextCache texts_;
  PictureCache pictures_;
  std::vector<SDL_Rect> clips_;
  std::vector<SDL_Vertex> shapeVertices_;  // reused from one mesh to the next
  FigureSprites figures_;
  ShapeMesh figureMesh_;
};

}  // namespace zx
