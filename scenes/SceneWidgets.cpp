#include "scenes/SceneWidgets.h"

#include "platform/core/Transform.h"

namespace {
constexpr zx::Color kScreenBackground{0.08f, 0.09f, 0.13f, 1.0f};
constexpr int kScreenTitleSize = 56;
}  // namespace

zx::GameObject& CreateCanvasObject(zx::World& world, const std::string& name, int sortOrder) {
  zx::GameObject& object = world.CreateObject(name);
  object.AddComponent<zx::Canvas>().sortOrder = sortOrder;
  return object;
}

zx::Image& CreatePanel(zx::World& world, zx::GameObject& parent, const std::string& name, float width, float height,
                       zx::Color color, float y) {
  zx::GameObject& object = world.CreateObject(name, &parent);
  object.transform().localPosition = {0, y, 0};
  auto& image = object.AddComponent<zx::Image>();
  image.width = width;
  image.height = height;
  image.color = color;
  return image;
}

zx::Text& CreateLabel(zx::World& world, zx::GameObject& parent, const std::string& name, const std::string& text,
                      int fontSize, float y) {
  zx::GameObject& object = world.CreateObject(name, &parent);
  object.transform().localPosition = {0, y, 0};
  auto& label = object.AddComponent<zx::Text>();
  label.text = text;
  label.fontSize = fontSize;
  // Tall enough for the glyphs, wide enough for a line across the canvas.
  label.width = zx::Canvas::kReferenceWidth;
  label.height = static_cast<float>(fontSize) * 1.5f;
  return label;
}

zx::Text& CreateTitledCanvas(zx::World& world, const std::string& canvasName, const std::string& title) {
  zx::GameObject& canvas = CreateCanvasObject(world, canvasName);
  CreatePanel(world, canvas, "Background", zx::Canvas::kReferenceWidth, zx::Canvas::kReferenceHeight,
              kScreenBackground);
  zx::Text& label = CreateLabel(world, canvas, "Title", title, kScreenTitleSize);
  label.bold = true;
  return label;
}
