/*
 * Flattens the scene's canvases into one list of widgets with their rectangles, in drawing order.
 * Build picks and sorts the canvases, then Collect walks down from each one, appending to the same
 * list.
 */
#include "platform/render/UiDrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace zx {
namespace {

CanvasRect PlacedRect(const Widget& widget, const GameObject& canvasObject, const CanvasLayout& layout) {
  const auto* image = dynamic_cast<const Image*>(&widget);
  // The pixel rectangle is converted to canvas units so that every entry's rect is in the same
  // unit; the transform plays no part in it.
  if (image && image->usePixelRect)
    return layout.ToCanvas(ScreenRect{image->pixelX, image->pixelY, image->pixelWidth, image->pixelHeight});
  return UiDrawList::RectOf(widget, canvasObject);
}

}  // namespace

std::vector<UiDrawList::Entry> UiDrawList::Build(const World& world, const CanvasLayout& layout) {
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : world.FindObjectsOfType<Canvas>())
    if (canvas->enabled()) canvases.push_back(canvas);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  std::vector<Entry> entries;
  for (Canvas* canvas : canvases) Collect(canvas->gameObject(), canvas->gameObject(), layout, entries);
  return entries;
}

CanvasRect UiDrawList::RectOf(const Widget& widget, const GameObject& canvasObject) {
  const Vec3 position = widget.transform().position() - canvasObject.transform().position();
  const Vec3 scale = widget.transform().lossyScale();
  // A negative scale mirrors a widget, and abs keeps its size positive: width 100 at scale -2
  // gives 200.
  return {position.x, position.y, widget.width * std::abs(scale.x), widget.height * std::abs(scale.y)};
}

void UiDrawList::Collect(GameObject& object, const GameObject& canvasObject, const CanvasLayout& layout,
                         std::vector<Entry>& out) {
  // Returning here drops the whole subtree, so children need no check of their ancestors.
  if (!object.activeSelf() || object.IsDestroyed()) return;
  // Build starts a separate walk for a nested canvas, so going on would list its widgets twice.
  if (&object != &canvasObject && object.GetComponent<Canvas>()) return;
  for (const auto& component : object.components()) {
    auto* widget = dynamic_cast<Widget*>(component.get());
    if (widget && widget->enabled()) out.push_back({widget, PlacedRect(*widget, canvasObject, layout)});
  }
  for (GameObject* child : object.children()) Collect(*child, canvasObject, layout, out);
}

}  // namespace zx
