#pragma once
#include <vector>

#include "platform/render/CanvasLayout.h"
#include "platform/render/CanvasRect.h"

namespace zx {

class GameObject;
class Widget;
class World;

// The widgets a frame shows, back to front: canvases by sortOrder (equal
// orders keep scene order), and within a canvas its widgets in scene order,
// depth first. Widgets of inactive objects, disabled widgets and canvases,
// and widgets outside any canvas are left out. A canvas nested in another is
// drawn as a canvas of its own.
class UiDrawList {
public:
  struct Entry {
    Widget* widget;
    // In canvas units; for an image placed in pixels, that rectangle seen from the canvas.
    CanvasRect rect;
  };

  static std::vector<Entry> Build(const World& world, const CanvasLayout& layout);
  // Centred on the widget's position relative to the canvas object, sized by
  // width and height times the transform's scale.
  static CanvasRect RectOf(const Widget& widget, const GameObject& canvasObject);

private:
  static void Collect(GameObject& object, const GameObject& canvasObject, const CanvasLayout& layout,
                      std::vector<Entry>& out);
};

}  // namespace zx
