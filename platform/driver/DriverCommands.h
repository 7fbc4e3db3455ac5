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
// sdk: the sandbox ad networks (SdkCommands.cpp)
void AddSdkCommands(Driver& driver);
// net wait: lets the transfers under way finish (NetCommands.cpp)
void AddNetCommands(Driver& driver);

}  // namespace zx
