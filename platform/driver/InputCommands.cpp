// Driver commands that stand in for the player's keyboard and the window's focus.
#include <algorithm>
#include <cctype>

#include "platform/core/Engine.h"
#include "platform/driver/Driver.h"
#include "platform/driver/DriverCommands.h"
#include "platform/input/Input.h"

namespace zx {
namespace {
using Args = std::vector<DriverArg>;

// The lambda takes unsigned char because std::isupper is undefined for negative values, which
// bytes above 127 can be where char is signed.
bool HasUpperCase(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isupper(c) != 0; });
}

// The key name is checked before the action, so a command with both wrong reports the key.
DriverReply Key(Engine&, const Args& args) {
  const std::string& action = args[0].text;
  const std::string& key = args[1].text;
  // Game code asks for lowercase names; "Space" would silently never match.
  if (key.empty() || HasUpperCase(key))
    return DriverReply::Error(
        "key: key names are lowercase, as the keyboard's (space, escape, left, \"left shift\", ...)");
  if (action == "down")
    Input::QueueKeyDown(key);
  else if (action == "up")
    Input::QueueKeyUp(key);
  else if (action == "press")
    Input::QueueKeyPress(key);
  else
    return DriverReply::Error("key: expected down, up or press, got \"" + action + "\"");
  return DriverReply::Null();
}

DriverReply Focus(Engine& engine, const Args& args) {
  const std::string& state = args[0].text;
  // Checked first, since the comparison below would turn any other word into a loss of focus.
  if (state != "gained" && state != "lost")
    return DriverReply::Error("focus: expected gained or lost, got \"" + state + "\"");
  engine.SetFocus(state == "gained");
  return DriverReply::Null();
}
}  // namespace

void AddInputCommands(Driver& driver) {
  // The driver checks the count before it runs a handler, so Key may index both arguments. A name
  // with a space has to be quoted, or it counts as two.
  driver.AddCommand("key", {"down|up|press NAME", 2, 2, Key});
  driver.AddCommand("focus", {"gained|lost", 1, 1, Focus});
}

}  // namespace zx
