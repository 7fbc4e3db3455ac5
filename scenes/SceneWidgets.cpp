/*
 * Makes the basic widgets that scenes are put together from: canvases, panels, labels and buttons.
 * The helpers are layered: CreatePanel and CreateLabel create the object and its component, Rect
 * and Label add an x position, and the rest set a look, a sprite or a caption on top. Positions
 * are local to the parent. The returned references let callers adjust what the parameters do not
 * cover, as many do with a label's width.
 */
#include "scenes/SceneWidgets.h"

#include "platform/core/Transform.h"

#include "scenes/Palette.h"

namespace {
constexpr int kScreenTitleSize = 56;
}  // namespace

// The object gets no parent, so it stands at the top level of the world.
zx::GameObject& CreateCanvasObject(zx::World& world, const std::string& name, int sortOrder) {
  zx::GameObject& object = world.CreateObject(name);
  object.AddComponent<zx::Canvas>().sortOrder = sortOrder;
  return object;
}

// Leaves x at 0, so the panel is centred horizontally on its parent; Rect is the variant that
// takes an x.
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
  // One and a half times the font size, so size 44 gives 66. That is room for one line; text that
  // should wrap needs a greater height set by the caller.
  label.height = static_cast<float>(fontSize) * 1.5f;
  return label;
}

// Returns the title's label, not the canvas, so the caller can restyle or reword the heading. The
// background is created first, ahead of the title.
zx::Text& CreateTitledCanvas(zx::World& world, const std::string& canvasName, const std::string& title) {
  zx::GameObject& canvas = CreateCanvasObject(world, canvasName);
  CreatePanel(world, canvas, "Background", zx::Canvas::kReferenceWidth, zx::Canvas::kReferenceHeight,
              palette::kBackdrop);
  zx::Text& label = CreateLabel(world, canvas, "Title", title, kScreenTitleSize);
  label.bold = true;
  return label;
}

zx::Text& Label(zx::World& world, zx::GameObject& parent, const std::string& name, const std::string& text,
                int fontSize, float x, float y, zx::Color color, bool bold) {
  zx::Text& label = CreateLabel(world, parent, name, text, fontSize, y);
  // Only x is changed, which keeps the y that CreateLabel has just set.
  label.transform().localPosition.x = x;
  label.color = color;
  label.bold = bold;
  return label;
}

zx::Image& Rect(zx::World& world, zx::GameObject& parent, const std::string& name, float x, float y, float w,
                float h, zx::Color color) {
  zx::Image& rect = CreatePanel(world, parent, name, w, h, color, y);
  rect.transform().localPosition.x = x;
  return rect;
}

zx::Image& Card(zx::World& world, zx::GameObject& parent, const std::string& name, float x, float y, float w,
                float h, zx::Color color) {
  zx::Image& card = Rect(world, parent, name, x, y, w, h, color);
  card.look = zx::Image::Look::Panel;
  return card;
}

// Covers the whole reference canvas when the parent is centred on it, since the offset is 0, 0.
// The tint goes in as the image's colour.
zx::Image& NightCity(zx::World& world, zx::GameObject& parent, const std::string& name, zx::Color tint) {
  zx::Image& city = Rect(world, parent, name, 0, 0, zx::Canvas::kReferenceWidth, zx::Canvas::kReferenceHeight, tint);
  city.sprite = "night-skyline";
  return city;
}

zx::Image& RoundedRect(zx::World& world, zx::GameObject& parent, const std::string& name, float x, float y, float w,
                       float h, zx::Color color) {
  zx::Image& rect = Rect(world, parent, name, x, y, w, h, color);
  rect.look = zx::Image::Look::Rounded;
  return rect;
}

// The image and the button sit on one object, with the caption as its child. That child must keep
// the name "Label", because Caption finds it by that name.
zx::Button& CreateButton(zx::World& world, zx::GameObject& parent, const std::string& name,
                         const std::string& caption, float x, float y, float w, float h, zx::Color color,
                         int fontSize) {
  zx::Image& face = Rect(world, parent, name, x, y, w, h, color);
  face.look = zx::Image::Look::Button;
  zx::Text& label = Label(world, face.gameObject(), "Label", caption, fontSize, 0, 0, palette::kWhite, true);
  // Keeps the caption's box to the face instead of the canvas width that CreateLabel gives.
  label.width = w;
  return face.gameObject().AddComponent<zx::Button>();
}

// Adds a further line of text to an existing button. Give it a name other than "Label", so that
// Caption's lookup still has a single match.
zx::Text& ButtonLabel(zx::World& world, zx::Button& button, const std::string& name, const std::string& text,
                      int fontSize, float y, zx::Color color, bool bold) {
  zx::Text& label = Label(world, button.gameObject(), name, text, fontSize, 0, y, color, bold);
  // Reads the width from the button's own image, so the button must have one on the same object,
  // as those from CreateButton do.
  label.width = button.gameObject().GetComponent<zx::Image>()->width;
  return label;
}

// Valid only for a button with a "Label" child that carries a text, as CreateButton makes it;
// neither lookup is checked before it is dereferenced.
zx::Text& Caption(zx::Button& button) { return *button.gameObject().FindChild("Label")->GetComponent<zx::Text>(); }
