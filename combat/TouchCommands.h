#pragma once

namespace zx {
class Driver;
}

// The driver's stand-in for a finger on the fight's on-screen controls:
//   touch joystick X Y      holds the joystick at (X, Y), each -1 to 1 (x right, y up)
//   touch release           lets go of the joystick and every button
//   touch button NAME down|up   NAME is punch, kick, jump or defend
// Each acts on the active controls of the loaded scene; without them the
// reply is {"absent":"TouchJoystick"} or {"absent":"TouchButton NAME"}.
void AddTouchCommands(zx::Driver& driver);
