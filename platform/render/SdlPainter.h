#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/BackdropChanges.h"
#include "platform/render/FigureGeometry.h"
#include "platform/render/FigureSprites.h"
#include "platform/render/ColorGrade.h"
#include "platform/render/DrawRecord.h"
#include "platform/render/FontCache.h"
#include "platform/render/HaloPictures.h"
#include "platform/render/LayerPicture.h"
#include "platform/render/PictureCache.h"
#include "platform/render/ScreenRect.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/ShapeOutline.h"
#include "platform/render/TextCache.h"
#include "platform/render/TranslucentShapes.h"
#include "platform/render/UiPictures.h"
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
  // frame key and faces squarely; its triangles otherwise.
  void DrawFigure(const std::shared_ptr<const FigureRig>& rig, const FigurePose& pose,
                  const FigureGeometry::Placement& at, Color light);
  // `rings` circles one inside the other, the outermost filling `outer`'s
  // width and each a ring's width smaller than the one around it, all in
  // `color`: a soft disc, copied from a kept picture of it.
  void FillHalo(const ScreenRect& outer, Color color, int rings);
  // A convex outline filled from its middle, shading from `top` to `bottom` by each point's share.
  void FillOutline(const std::vector<ShapeOutline::Point>& outline, Color top, Color bottom);
  // An upright rectangle shading from `top` at its top edge to `bottom` at its
  // bottom edge: the pixels a filled outline of it covers, in their colours,
  // filled as runs of rows rather than interpolated triangles (many times
  // quicker in software). Rows outside the target are skipped.
  void FillGradientRect(const ScreenRect& rect, Color top, Color bottom);
  // The picture stretched over `rect` and tinted; a missing one shows as a
  // rectangle of the tint with the picture's name in it.
  void DrawPicture(const std::string& name, const ScreenRect& rect, Color tint, bool mirrored = false);
  // Vertically centred in `box`, aligned across it.
  void DrawText(const std::string& text, const TextLook& look, const ScreenRect& box);
  // The size `text` takes when drawn with `look` (0 x 0 when it can't be).
  Size MeasureText(const std::string& text, const TextLook& look);

  // Every colour drawn from now on is graded so (ColorGrade{} for none):
  // fills, outlines, meshes, figures, picture tints and texts.
  void SetColorGrade(const ColorGrade& grade) { grade_ = grade; }
  const ColorGrade& colorGrade() const { return grade_; }
  // While sketching, texts are neither drawn nor measured (they measure 0 x 0),
  // so a picture can go up before any font is opened.
  void SetSketch(bool sketch) { sketch_ = sketch; }

  // One backdrop layer, which slides `pixelsPerUnit` to the right for each
  // unit its `position` grows (0: it stands still). `paint(anchor, margin)`
  // draws it as it looks with its position at `anchor`, every column
  // `margin` pixels to the right, over a target as wide as the window and
  // two margins.
  //
  // `inputs`, when given, notes everything `paint` draws from apart from
  // `anchor` and `margin` (and the window's size, the grade and sketching,
  // which the painter adds): while they stay the same as when the picture
  // was last shown to match, the picture is copied without noting `paint`'s
  // calls again.
  struct Layer {
    float position = 0, pixelsPerUnit = 0;
    std::function<void(float anchor, int margin)> paint;
    const DrawRecord* inputs = nullptr;
  };
  // Paints backdrop layers far to near, each through a kept picture of it
  // wider than the window by a margin each side (none for a layer that
  // stands still). While a layer's `paint` draws what its picture was made
  // from and the layer has slid less than the margin since, the picture is
  // copied at the slid offset, rounded to a pixel; a layer that slides out
  // of its margin is anchored afresh. A picture is made once a frame draws
  // what the frame before drew (a layer that changes every frame makes no
  // picture for nothing), and until then the layer is drawn straight, with
  // `paint(position, 0)`. The copies skip what nearer
  // layers' pictures hide. Pictures are transparent where their layer draws
  // nothing, so only the first layer must cover the target; layers are told
  // apart by their place in the list.
  void PaintLayers(const std::vector<Layer>& layers);
  // Runs `paint` with `target` (a render-target texture) as the target,
  // cleared to `clear`'s colour at no opacity and free of every clip; false
  // when the renderer can't draw into it. The frame's target and clips come
  // back after. Translucent fills of the clear colour then keep their colour
  // exactly, with the opacity they add up to.
  bool PaintInto(SDL_Texture* target, const std::function<void()>& paint, Color clear = {0, 0, 0, 0});
  // A texture (made with PaintInto), or the `source` part of it, over `rect`,
  // faded by `opacity`, inside the clip, with the texture's blend mode.
  void DrawTexture(SDL_Texture* texture, const ScreenRect& rect, float opacity, const SDL_Rect* source = nullptr);
  // The interface's kept pictures (buttons, panels, drawn backdrops).
  UiPictures& uiPictures() { return uiPictures_; }
  // The posed figures' kept pictures (how often they are found, made and toned).
  const FigureSprites& figureSprites() const { return figures_; }
  // Which backdrop sprites changed lately, for the world painter.
  BackdropChanges& backdropChanges() { return backdropChanges_; }

  // True when nothing inside `rect` could show: it lies wholly outside the
  // clip. Never while noting, so that a record stays the same call for call.
  bool OutsideClip(const ScreenRect& rect) const;
  // Drawing stays inside `rect` (and any outer clip) until the matching PopClip.
  void PushClip(const ScreenRect& rect);
  void PopClip();

private:
  void ApplyClip();
  // FillRect's work on an already graded colour.
  void FillGraded(const ScreenRect& rect, Color color);
  void DrawMissingPicture(const std::string& name, const ScreenRect& rect, Color color);
  bool ClippedAway() const { return !clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0); }

  SDL_Renderer* renderer_;
  FontCache fonts_;
  TextCache texts_;
  PictureCache pictures_;
  std::vector<SDL_Rect> clips_;
  std::vector<SDL_Vertex> shapeVertices_;  // reused from one mesh or outline to the next
  std::vector<int> outlineIndices_;
  FigureSprites figures_;
  BackdropChanges backdropChanges_;
  TranslucentShapes translucent_;
  HaloPictures halos_;
  UiPictures uiPictures_;
  ShapeMesh figureMesh_;
  ColorGrade grade_;
  bool sketch_ = false;
  // While noting, drawing calls add themselves to `noted_` and draw nothing.
  bool noting_ = false;
  DrawRecord noted_;
  DrawRecord inputs_;  // a layer's inputs this frame, reused
  struct KeptLayer {
    LayerPicture picture;
    DrawRecord kept, previous;
    float anchor = 0;
    bool anchored = false;
    int version = 0;  // which making of the picture it shows
    // The inputs last seen to draw `kept` (with the frame's size, margin,
    // grade and sketching), and the anchor the picture was drawn at.
    DrawRecord keptInputs;
    bool inputsKnown = false;
    float pictureAnchor = 0;
    // The picture the layer will need next, drawn a strip a frame ahead of
    // the camera, at `nextAnchor`, from `nextInputs`.
    LayerPicture next;
    DrawRecord nextInputs;
    float nextAnchor = 0;
    // Where the layer was last frame, and which way it last slid (+1, -1, 0).
    float lastPosition = 0;
    int heading = 0;
  };
  // The frame's layers composed into one picture, for a view that stands
  // still: made once three frames in a row copy the same pictures to the
  // same places, then copied whole while they do.
  SdlPtr<SDL_Texture> composite_;
  int compositeWidth_ = 0, compositeHeight_ = 0, versions_ = 0;
  int stillFrames_ = 0;  // frames in a row that placed the same pictures at the same places
  std::vector<std::pair<int, int>> placing_, previousPlacing_, compositePlacing_;
  std::vector<char> layerKept_;
  bool CopyComposite(bool make);
  std::vector<KeptLayer> layers_;
  std::vector<LayerPicture::Placed> layerCopies_;  // reused from one frame to the next
  // Whether the layer's picture can be copied this frame (made first if it
  // is due), and where its left edge goes.
  bool PrepareLayer(KeptLayer& kept, const Layer& layer, int& left);
  // Takes the next picture in place of the kept one when it is done, drawn
  // from this frame's inputs and nearer the layer's place.
  void TakeNextPicture(KeptLayer& kept, const Layer& layer, int margin, int width, int height);
  // Starts or goes on with the next picture, a strip per frame for all the layers together.
  void DrawAhead(KeptLayer& kept, const Layer& layer, int margin, int width, int height);
  bool stripDue_ = false;
};

}  // namespace zx
