/*
 * Finds named buttons and labels in the world afresh on each call; a button can be pressed only if
 * neither it nor a parent is shrunk or disabled.
 */
#include "autoplay/Tap.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace autoplay {
namespace {
// Below this a bounce-in page is still too small to read.
constexpr float kReadableScale = 0.9f;
}  // namespace

bool Tap::ShownOnScreen(const zx::GameObject& object) {
  // Each scale is tested alone, not multiplied: three nested scales of 0.95 pass, though together
  // they make about 0.86.
  for (const zx::Transform* t = &object.transform(); t; t = t->parent())
    if (t->localScale.x < kReadableScale || t->localScale.y < kReadableScale) return false;
  return true;
}

zx::Button* Tap::Find(zx::World& world, const std::string& name) {
  for (zx::GameObject* object : world.FindAll(name, false)) {
    zx::Button* button = object->GetComponent<zx::Button>();
    // Several objects may share the name, so an unusable match is skipped and the search goes on.
    if (button && button->isActiveAndEnabled() && button->interactable && ShownOnScreen(*object)) return button;
  }
  return nullptr;
}

bool Tap::Press(zx::World& world, const std::string& name) {
  zx::Button* button = Find(world, name);
  // Also false when the button was found but Click itself returned false.
  return button && button->Click();
}

std::string Tap::Label(zx::World& world, const std::string& name) {
  zx::GameObject* object = world.Find(name, false);
  const zx::Text* text = object ? object->GetComponent<zx::Text>() : nullptr;
  return text ? text->text : std::string();
}

}  // namespace autoplay
