/*
 * Builds a sheet out of ordinary scene objects: a root with a canvas, a dimming image, a card, and
 * on the card the title, lines and buttons. Open lays the card out from the top down, with offsets
 * from its centre. The root's name is the sheet's identity: Close and IsOpen look it up in the
 * running engine's world, so no pointer to an open sheet is kept here.
 */
#include "platform/sdk/ServiceSheet.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace zx {
namespace {

constexpr Color kDim{0, 0, 0, 0.6f};
constexpr Color kCard{0.96f, 0.96f, 0.97f, 1};
constexpr Color kTitle{0.1f, 0.1f, 0.12f, 1};
constexpr Color kCaption{1, 1, 1, 1};
constexpr float kCardWidth = 640;
constexpr float kLineHeight = 34;
constexpr float kTitleRoom = 90;
constexpr float kButtonRoom = 110;
constexpr float kButtonWidth = 220;
constexpr float kButtonHeight = 64;

GameObject& Child(World& world, GameObject& parent, const std::string& name, float x, float y) {
  GameObject& object = world.CreateObject(name, &parent);
  object.transform().localPosition = {x, y, 0};
  return object;
}

Image& Box(World& world, GameObject& parent, const std::string& name, float x, float y, float w, float h, Color c) {
  Image& image = Child(world, parent, name, x, y).AddComponent<Image>();
  image.width = w;
  image.height = h;
  image.color = c;
  return image;
}

Text& Words(World& world, GameObject& parent, const std::string& name, const std::string& text, int size, float y,
            Color color, bool bold, float width) {
  Text& label = Child(world, parent, name, 0, y).AddComponent<Text>();
  label.text = text;
  label.fontSize = size;
  label.color = color;
  label.bold = bold;
  label.width = width;
  label.height = static_cast<float>(size) * 1.5f;
  return label;
}

World* CurrentWorld() {
  Engine* engine = Engine::Current();
  return engine ? &engine->world() : nullptr;
}

}  // namespace

GameObject* ServiceSheet::Open(const std::string& name, const std::string& title, const std::vector<Line>& lines,
                               const std::vector<Action>& actions) {
  World* world = CurrentWorld();
  if (!world) return nullptr;
  Close(name);
  GameObject& root = world->CreateObject(name);
  root.AddComponent<Canvas>().sortOrder = kSortOrder;
  world->DontDestroyOnLoad(root);
  Box(*world, root, "Dim", 0, 0, Canvas::kReferenceWidth, Canvas::kReferenceHeight, kDim);
  // Two lines with buttons need 90 + 68 + 110 = 268. An empty list still keeps the room of one
  // line, and without buttons a margin of 30 replaces their room.
  const float height = kTitleRoom + kLineHeight * static_cast<float>(std::max<std::size_t>(lines.size(), 1)) +
                       (actions.empty() ? 30.0f : kButtonRoom);
  GameObject& card = Box(*world, root, "Card", 0, 0, kCardWidth, height, kCard).gameObject();
  float y = height / 2 - 48;
  Words(*world, card, "Title", title, 34, y, kTitle, true, kCardWidth - 40);
  y -= kTitleRoom - 20;
  for (std::size_t i = 0; i < lines.size(); ++i, y -= kLineHeight)
    Words(*world, card, "Line" + std::to_string(i + 1), lines[i].text, 24, y, lines[i].color, lines[i].bold,
          kCardWidth - 40);
  const float buttonY = -height / 2 + kButtonRoom / 2;
  const float spread = kButtonWidth + 30;
  // Centres the row: two buttons stand at -125 and 125, a single one at 0. Nothing is subtracted
  // for an empty list, because the size is unsigned and 0 - 1 would wrap round to a huge number.
  float x = -spread * static_cast<float>(actions.size() - (actions.empty() ? 0 : 1)) / 2;
  for (const Action& action : actions) {
    Image& face = Box(*world, card, action.objectName, x, buttonY, kButtonWidth, kButtonHeight, action.color);
    Words(*world, face.gameObject(), "Label", action.caption, 26, 0, kCaption, true, kButtonWidth).height =
        kButtonHeight;
    // Nothing here closes the sheet on a press; an action meant to dismiss it has to call Close
    // itself.
    face.gameObject().AddComponent<Button>().AddListener(action.onClick);
    x += spread;
  }
  return &root;
}

void ServiceSheet::Close(const std::string& name) {
  World* world = CurrentWorld();
  if (!world) return;
  if (GameObject* open = world->Find(name, true)) world->Destroy(*open);
}

bool ServiceSheet::IsOpen(const std::string& name) {
  World* world = CurrentWorld();
  return world && world->Find(name) != nullptr;
}

}  // namespace zx
