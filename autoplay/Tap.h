#pragma once
#include <string>

namespace zx {
class Button;
class GameObject;
class World;
}  // namespace zx

namespace autoplay {

// What a player can see and press on the screen: a button counts only when
// its object is active, it takes presses and no page around it is scaled or
// tweened away (a page scaled to 0 hides its buttons without deactivating them).
class Tap {
public:
  // The one visible, pressable button on an object of that name or path; null when none.
  static zx::Button* Find(zx::World& world, const std::string& name);
  static bool Visible(zx::World& world, const std::string& name) { return Find(world, name) != nullptr; }
  // Clicks it as a touch would; false when there was nothing to press.
  static bool Press(zx::World& world, const std::string& name);
  // The text shown by the label on that object, "" when none is shown.
  static std::string Label(zx::World& world, const std::string& name);

private:
  static bool ShownOnScreen(const zx::GameObject& object);
};

}  // namespace autoplay
