#pragma once

namespace zx {

class Driver;

// The driver's built-in commands, by theme (one file each).
// launch, load, scene, advance, frames, quit
void AddSceneCommands(Driver& driver);
// call, get, set, list, press
void AddMemberCommands(Driver& driver);
// key, focus
void AddInputCommands(Driver& driver);
// pref, setpref, clock, time, timescale, count, last
void AddStateCommands(Driver& driver);
// signin, services, notifications
void AddServiceCommands(Driver& driver);

}  // namespace zx
