/*
 * Registers the "touch" command and routes it by its first word to a handler, which checks the
 * arguments, finds the active controls and calls their Hold, Press or Release. Bad arguments give
 * an error, a missing joystick or button an absent reply, and success a null reply. The controls
 * are searched for again on each command, so no pointer to them is kept between commands.
 */
#include "combat/TouchCommands.h"

#include <string>
#include <vector>

#include "combat/INPUTACTION.h"
#include "combat/TouchButton.h"
#include "combat/TouchJoystick.h"
#include "platform/core/Engine.h"
#include "platform/driver/Driver.h"
#include "platform/driver/DriverArgs.h"

namespace {
using Args = std::vector<zx::DriverArg>;

// Keeps the order of the search, so a caller that wants a single control takes the first match.
template <class T>
std::vector<T*> ActiveControls(zx::Engine& engine) {
  std::vector<T*> live;
  for (T* control : engine.world().FindObjectsOfType<T>())
    if (control->isActiveAndEnabled()) live.push_back(control);
  return live;
}

zx::DriverReply Joystick(zx::Engine& engine, const Args& args) {
  // The count includes the word "joystick" itself, hence three for X and Y.
  if (args.size() != 3) return zx::DriverReply::Error("usage: touch joystick X Y");
  const auto x = zx::DriverArgs::Number(args[1]);
  const auto y = zx::DriverArgs::Number(args[2]);
  if (!x) return zx::DriverArgs::WrongKind("touch joystick", "X", "a number", args[1]);
  if (!y) return zx::DriverArgs::WrongKind("touch joystick", "Y", "a number", args[2]);
  const auto sticks = ActiveControls<TouchJoystick>(engine);
  if (sticks.empty()) return zx::DriverReply::Absent("TouchJoystick");
  // Values outside the range are not refused: Hold scales (3, 4) back to (0.6, 0.8).
  sticks.front()->Hold(static_cast<float>(*x), static_cast<float>(*y));
  return zx::DriverReply::Null();
}

zx::DriverReply ReleaseAll(zx::Engine& engine, const Args& args) {
  if (args.size() != 1) return zx::DriverReply::Error("usage: touch release");
  for (TouchJoystick* stick : ActiveControls<TouchJoystick>(engine)) stick->Release();
  // Buttons that are not down may be released too, since TouchButton sends a defend release only
  // if it was pressed. With no active controls both loops are empty and the reply is still null.
  for (TouchButton* button : ActiveControls<TouchButton>(engine)) button->Release();
  return zx::DriverReply::Null();
}

zx::DriverReply Button(zx::Engine& engine, const Args& args) {
  if (args.size() != 3) return zx::DriverReply::Error("usage: touch button punch|kick|jump|defend down|up");
  const std::string& name = args[1].text;
  const std::string& state = args[2].text;
  INPUTACTION action = INPUTACTION::NONE;
  if (name == "punch") action = INPUTACTION::PUNCH;
  else if (name == "kick") action = INPUTACTION::KICK;
  else if (name == "jump") action = INPUTACTION::JUMP;
  else if (name == "defend") action = INPUTACTION::DEFEND;
  else return zx::DriverReply::Error("touch button: expected punch, kick, jump or defend, got \"" + name + "\"");
  // Checked before the search, so that the loop can take whatever is not "down" as "up".
  if (state != "down" && state != "up")
    return zx::DriverReply::Error("touch button: expected down or up, got \"" + state + "\"");
  for (TouchButton* button : ActiveControls<TouchButton>(engine)) {
    // The first active button with this action takes the command; later ones with the same action
    // are left alone.
    if (button->action != action) continue;
    if (state == "down")
      button->Press();
    else
      button->Release();
    return zx::DriverReply::Null();
  }
  return zx::DriverReply::Absent("TouchButton " + name);
}

zx::DriverReply Touch(zx::Engine& engine, const Args& args) {
  const std::string& what = args[0].text;
  if (what == "joystick") return Joystick(engine, args);
  if (what == "release") return ReleaseAll(engine, args);
  if (what == "button") return Button(engine, args);
  return zx::DriverReply::Error("touch: expected joystick, release or button, got \"" + what + "\"");
}
}  // namespace

void AddTouchCommands(zx::Driver& driver) {
  // The 1 and 3 match the word counts the handlers accept: one for release, three for joystick and
  // button.
  driver.AddCommand("touch", {"joystick X Y | release | button punch|kick|jump|defend down|up", 1, 3, Touch});
}
