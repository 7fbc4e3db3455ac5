#pragma once

// The looks of the fight's named effects: sparks where a blow lands, a
// flash of a block, dust where a unit jumps or lands.
class FightEffects {
public:
  // Gives the effects their looks; the game does it once as it starts.
  static void Register();
};
