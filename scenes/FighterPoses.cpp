/*
 * Keeps the key poses of the fighter states as lists of shares and poses, and works out the pose
 * at a given share. The builders start from the guard stance and change only the fields that
 * differ. BuildAll files their lists under state names when For is first called; later calls only
 * look them up. At then finds the two keys around a share and eases between them, which needs each
 * list to be in rising order of share.
 */
#include "scenes/FighterPoses.h"

#include <algorithm>
#include <functional>
#include <map>

namespace {
using Keys = FighterPoses::Keys;

// The guard stance, changed by `edit`.
FighterKey Pose(const std::function<void(FighterKey&)>& edit) {
  // Fields that the edit leaves alone keep the defaults of FighterKey, so a change to those
  // defaults shifts nearly every pose here.
  FighterKey k;
  edit(k);
  return k;
}

// An attack: from the guard to its wind-up, out to its strike around the
// impact, held a moment, and back.
Keys Strike(const FighterKey& windUp, const FighterKey& strike) {
  // In a clip of one second the wind-up is reached at 0.3, the blow lands at 0.45 and holds to
  // 0.7. The same pose stands at both of those shares, which is what keeps it still between them.
  // Guard at both ends lets attacks follow each other without a jump.
  return {{0, FighterKey{}}, {0.3f, windUp}, {0.45f, strike}, {0.7f, strike}, {1, FighterKey{}}};
}

// BuildAll copies this pose into several clips, so For must not be called before this file's
// constants are set up.
const FighterKey kLying = Pose([](FighterKey& k) {
  k.body = -90;
  k.ground = 1;
  k.lean = 0;
  k.head = 8;
  k.nearUpper = 150, k.nearFore = 10, k.farUpper = 200, k.farFore = -10;
  k.nearThigh = 182, k.nearShin = 4, k.farThigh = 172, k.farShin = 12;
  k.weapon = 0;
});

// A name that matches none of the tests gets the haymaker, so a misspelt one shows up as that
// punch.
Keys Punches(const std::string& which) {
  const FighterKey cocked = Pose([](FighterKey& k) { k.lean = 0, k.nearUpper = 165, k.nearFore = -140; });
  if (which == "Jab")
    return Strike(cocked, Pose([](FighterKey& k) {
      k.lean = 12, k.nearUpper = 86, k.nearFore = -2, k.nearThigh = 158, k.farThigh = 202, k.shift = 0.02f;
    }));
  if (which == "Cross")
    return Strike(Pose([](FighterKey& k) { k.lean = -2, k.farUpper = 170, k.farFore = -140; }), Pose([](FighterKey& k) {
      // The cross strikes with the far arm, so its two poses move that arm and leave the near one
      // in guard.
      k.lean = 18, k.farUpper = 84, k.farFore = -2, k.nearThigh = 160, k.farThigh = 208, k.shift = 0.04f;
    }));
  if (which == "Hook")
    return Strike(Pose([](FighterKey& k) { k.lean = -5, k.nearUpper = 130, k.nearFore = -40; }), Pose([](FighterKey& k) {
      // The forearm stays bent at -75, so the fist comes round instead of reaching out straight as
      // in the jab.
      k.lean = 16, k.nearUpper = 72, k.nearFore = -75, k.farThigh = 205, k.shift = 0.03f;
    }));
  if (which == "Uppercut")
    return Strike(Pose([](FighterKey& k) { k.lean = 20, k.drop = 0.08f, k.nearUpper = 175, k.nearFore = -60; }),
                  Pose([](FighterKey& k) {
                    // The drop goes from 0.08 in the wind-up to 0 here, so the body rises with the
                    // fist, and an upper arm at 40 points above the horizontal.
                    k.lean = -8, k.drop = 0, k.nearUpper = 40, k.nearFore = -40, k.head = -15, k.shift = 0.02f;
                  }));
  // The haymaker: the whole body behind one long straight.
  return Strike(Pose([](FighterKey& k) { k.lean = -10, k.nearUpper = 200, k.nearFore = -100, k.farUpper = 110; }),
                Pose([](FighterKey& k) {
                  k.lean = 26, k.nearUpper = 80, k.nearFore = 0, k.farUpper = 190, k.farFore = -60;
                  k.nearThigh = 150, k.nearShin = 25, k.farThigh = 215, k.shift = 0.07f, k.drop = 0.06f;
                }));
}

Keys Kicks(const std::string& which) {
  // The knee comes up with the shin folded under it. Front and high kick share this pose, and the
  // leg straightens between shares 0.3 and 0.45.
  const FighterKey chamber = Pose([](FighterKey& k) { k.lean = -8, k.nearThigh = 105, k.nearShin = 105, k.farShin = 8; });
  if (which == "Front")
    return Strike(chamber, Pose([](FighterKey& k) {
      k.lean = -16, k.nearThigh = 92, k.nearShin = -4, k.farThigh = 186, k.farShin = 8, k.farUpper = 140;
    }));
  if (which == "High")
    return Strike(chamber, Pose([](FighterKey& k) {
      // A thigh at 62 is 28 degrees above the horizontal, and the torso leans back further than in
      // the front kick.
      k.lean = -34, k.nearThigh = 62, k.nearShin = 0, k.farThigh = 182, k.farShin = 6, k.farUpper = 120, k.farFore = -40;
    }));
  // A side kick, the body laid back behind it.
  return Strike(Pose([](FighterKey& k) { k.lean = -20, k.nearThigh = 95, k.nearShin = 120, k.drop = 0.05f; }),
                Pose([](FighterKey& k) {
                  k.lean = -45, k.nearThigh = 78, k.nearShin = 0, k.farThigh = 190, k.farShin = 5;
                  k.farUpper = 230, k.farFore = -10, k.head = 20;
                }));
}

Keys GroundAttack(bool kick) {
  if (kick)
    return Strike(Pose([](FighterKey& k) { k.lean = 0, k.nearThigh = 110, k.nearShin = 100, k.drop = 0; }),
                  Pose([](FighterKey& k) { k.lean = 12, k.nearThigh = 140, k.nearShin = 35, k.farShin = 20, k.drop = 0.05f; }));
  const FighterKey kneel = Pose([](FighterKey& k) {
    k.lean = 40, k.drop = 0.2f, k.farThigh = 120, k.farShin = 125, k.nearThigh = 205, k.nearShin = 105;
  });
  // Both poses are copies of the kneel, so the legs stay planted while only the torso and the near
  // arm move between wind-up and blow.
  FighterKey down = kneel;
  down.lean = 55;
  down.nearUpper = 118;
  down.nearFore = -4;
  FighterKey cocked = kneel;
  cocked.nearUpper = 175;
  cocked.nearFore = -130;
  return Strike(cocked, down);
}

Keys Weapon() {
  // An upper arm at -5 points almost straight up. Coming from 155 in the guard, it passes 90 and
  // so rises in front of the body.
  const FighterKey raised = Pose([](FighterKey& k) { k.lean = -10, k.nearUpper = -5, k.nearFore = -70, k.weapon = -50; });
  const FighterKey struck = Pose([](FighterKey& k) {
    k.lean = 22, k.nearUpper = 95, k.nearFore = -12, k.weapon = -15, k.nearThigh = 152, k.farThigh = 212, k.shift = 0.05f;
  });
  // The swing has its own times: it lands at 0.5 and holds to 0.75, a little later than the blows
  // made by Strike.
  return {{0, FighterKey{}}, {0.3f, raised}, {0.5f, struck}, {0.75f, struck}, {1, FighterKey{}}};
}

Keys Throw() {
  return Strike(Pose([](FighterKey& k) { k.lean = -15, k.nearUpper = -20, k.nearFore = -40; }),
                Pose([](FighterKey& k) { k.lean = 16, k.nearUpper = 78, k.nearFore = -8, k.farThigh = 205; }));
}

Keys Charge() {
  const FighterKey shoulder = Pose([](FighterKey& k) {
    k.lean = 48, k.head = -30, k.nearUpper = 120, k.nearFore = -140, k.farUpper = 140, k.farFore = -130;
    k.nearThigh = 140, k.nearShin = 40, k.farThigh = 220, k.farShin = 30, k.shift = 0.1f, k.drop = 0.08f;
  });
  // The shoulder pose is held for half of the clip, from 0.3 to 0.8.
  return {{0, FighterKey{}}, {0.3f, shoulder}, {0.8f, shoulder}, {1, FighterKey{}}};
}

Keys Idle() {
  // Only small changes from the guard make the breathing: the hip sinks from 0.03 to 0.045 of the
  // height, which is 0.027 units for a fighter 1.8 tall.
  const FighterKey in = Pose([](FighterKey& k) { k.drop = 0.045f, k.lean = 7, k.nearUpper = 153, k.farUpper = 168; });
  return {{0, FighterKey{}}, {0.5f, in}, {1, FighterKey{}}};
}

Keys Walk() {
  // The swing moves the arms in opposite directions: -10 puts the near upper arm at 140 and the
  // far one at 175.
  auto step = [](float nearThigh, float nearShin, float farThigh, float farShin, float drop, float swing) {
    return Pose([=](FighterKey& k) {
      k.nearThigh = nearThigh, k.nearShin = nearShin, k.farThigh = farThigh, k.farShin = farShin, k.drop = drop;
      k.nearUpper = 150 + swing, k.farUpper = 165 - swing, k.lean = 8;
    });
  };
  const FighterKey a = step(150, 8, 208, 22, 0.035f, -10), b = step(176, 6, 182, 48, 0.015f, 0);
  // These are the first two poses with the legs exchanged, so an edit to one half of the stride
  // needs the same edit in the other.
  const FighterKey c = step(208, 22, 150, 8, 0.035f, 10), d = step(182, 48, 176, 6, 0.015f, 0);
  // The first pose returns at share 1, so the loop closes without a jump.
  return {{0, a}, {0.25f, b}, {0.5f, c}, {0.75f, d}, {1, a}};
}

Keys Jump(const std::string& phase) {
  const FighterKey crouch = Pose([](FighterKey& k) {
    k.drop = 0.13f, k.lean = 18, k.nearThigh = 140, k.nearShin = 70, k.farThigh = 165, k.farShin = 65;
  });
  const FighterKey tuck = Pose([](FighterKey& k) {
    k.drop = 0, k.nearThigh = 118, k.nearShin = 100, k.farThigh = 138, k.farShin = 92, k.nearUpper = 115, k.nearFore = -95;
    k.farUpper = 130, k.farFore = -100;
  });
  // The rise ends in the tuck that the airborne phase holds, so the two clips join. A phase other
  // than JumpUp and Land gets the held tuck.
  if (phase == "JumpUp") return {{0, crouch}, {1, tuck}};
  if (phase == "Land") return {{0, crouch}, {1, FighterKey{}}};
  return {{0, tuck}, {1, tuck}};
}

Keys JumpKick() {
  const FighterKey kick = Pose([](FighterKey& k) {
    k.lean = -22, k.nearThigh = 100, k.nearShin = -2, k.farThigh = 130, k.farShin = 115, k.drop = 0;
    k.nearUpper = 120, k.nearFore = -110, k.farUpper = 215, k.farFore = -30;
  });
  // The kick starts from the airborne tuck, taken from the first key of that clip, and stays
  // extended from a quarter of the clip to its end.
  return {{0, Jump("InAir").front().second}, {0.25f, kick}, {1, kick}};
}

Keys Defend() {
  const FighterKey cover = Pose([](FighterKey& k) {
    k.drop = 0.06f, k.lean = 10, k.head = -12, k.nearUpper = 118, k.nearFore = -150, k.farUpper = 128, k.farFore = -145;
    k.nearThigh = 158, k.nearShin = 14, k.farThigh = 204, k.farShin = 14;
  });
  // Two equal keys make a still pose, the same at any share and whether the clip loops or not.
  return {{0, cover}, {1, cover}};
}

Keys Hit(bool toBody) {
  const FighterKey struck = toBody ? Pose([](FighterKey& k) {
    k.lean = 38, k.head = 22, k.nearUpper = 160, k.nearFore = -70, k.farUpper = 172, k.farFore = -85, k.drop = 0.07f;
    k.nearThigh = 165, k.nearShin = 28, k.farThigh = 196, k.farShin = 28, k.shift = -0.03f;
  })
                                   : Pose([](FighterKey& k) {
    k.lean = -22, k.head = -28, k.nearUpper = 135, k.nearFore = -35, k.farUpper = 205, k.farFore = -25, k.shift = -0.04f;
    k.nearThigh = 160, k.farThigh = 200;
  });
  // The reaction starts in the struck pose with no lead-in, so it shows from the first frame. It
  // holds for about a third of the clip and then eases back to the guard.
  return {{0, struck}, {0.35f, struck}, {1, FighterKey{}}};
}

Keys KnockDown(const std::string& phase) {
  // The upward phase ends in this pose and the downward phase starts in it, so the body passes
  // from one clip to the next without a jump.
  const FighterKey flying = Pose([](FighterKey& k) {
    k.body = -55, k.lean = -10, k.head = -20, k.nearUpper = 40, k.nearFore = -20, k.farUpper = 70, k.farFore = -30;
    k.nearThigh = 150, k.nearShin = 30, k.farThigh = 165, k.farShin = 45, k.drop = 0;
  });
  if (phase == "KnockDownUp") {
    FighterKey start = flying;
    start.body = -20;
    return {{0, start}, {0.4f, flying}, {1, flying}};
  }
  if (phase == "KnockDownDown") {
    FighterKey falling = flying;
    falling.body = -85;
    return {{0, flying}, {0.3f, falling}, {1, falling}};
  }
  if (phase == "GroundHit") {
    FighterKey bounce = kLying;
    // At 0.85 the hip is slightly off the floor: for height 1.8 with bulk and legs at 1 it is at
    // about 0.27, against 0.16 when lying.
    bounce.ground = 0.85f;
    bounce.nearUpper = 100, bounce.farUpper = 120, bounce.nearThigh = 160, bounce.farThigh = 150, bounce.head = -10;
    return {{0, bounce}, {0.3f, bounce}, {1, kLying}};
  }
  // What remains is the grounded phase, a still lying pose that matches the last key of GroundHit
  // and the first of StandUp.
  return {{0, kLying}, {1, kLying}};
}

Keys StandUp() {
  const FighterKey sitting = Pose([](FighterKey& k) {
    k.body = 0, k.ground = 1, k.lean = -5, k.head = 0, k.nearUpper = 205, k.nearFore = 0, k.farUpper = 200, k.farFore = 0;
    k.nearThigh = 92, k.nearShin = 20, k.farThigh = 88, k.farShin = 30;
  });
  const FighterKey kneeling = Pose([](FighterKey& k) {
    k.ground = 0.45f, k.lean = 30, k.nearThigh = 120, k.nearShin = 110, k.farThigh = 190, k.farShin = 120;
    k.nearUpper = 140, k.nearFore = -60;
  });
  // The torso comes upright first, with the hip still on the floor at ground 1. Then the hip rises
  // through 0.45 in the kneel to 0 in the guard.
  return {{0, kLying}, {0.35f, sitting}, {0.7f, kneeling}, {1, FighterKey{}}};
}

Keys Death() {
  const FighterKey reel = Pose([](FighterKey& k) {
    k.body = -15, k.lean = -25, k.head = -30, k.nearUpper = 100, k.farUpper = 60, k.farFore = -20, k.drop = 0.02f;
  });
  FighterKey dead = kLying;
  dead.head = 15;
  dead.nearUpper = 120;
  dead.farUpper = 230;
  // The body is down at share 0.6 and keeps that pose to the end, where the poser goes on holding
  // it.
  return {{0, reel}, {0.15f, reel}, {0.6f, dead}, {1, dead}};
}

Keys Pickup() {
  const FighterKey bend = Pose([](FighterKey& k) {
    k.lean = 70, k.head = -20, k.drop = 0.15f, k.nearThigh = 145, k.nearShin = 75, k.farThigh = 198, k.farShin = 65;
    k.nearUpper = 112, k.nearFore = -5, k.farUpper = 150, k.farFore = -20;
  });
  return {{0, FighterKey{}}, {0.5f, bend}, {1, FighterKey{}}};
}

// The names must match the animator's states exactly, since For gives the plain guard for one it
// doesn't find. States that share a builder get their own copies of its keys.
std::map<std::string, Keys> BuildAll() {
  std::map<std::string, Keys> all;
  all["Idle"] = Idle();
  all["Walk"] = Walk();
  for (const char* phase : {"JumpUp", "InAir", "Land"}) all[phase] = Jump(phase);
  all["JumpKick"] = JumpKick();
  all["Defend"] = Defend();
  // The hero's punch chains and kick chains, and the enemies' blows.
  all["Punch1"] = Punches("Jab");
  all["Punch2"] = Punches("Cross");
  all["Punch3"] = Punches("Uppercut");
  all["Punch4"] = Punches("Haymaker");
  all["Jab"] = Punches("Jab");
  all["Hook"] = Punches("Hook");
  all["HeavyPunch"] = Punches("Haymaker");
  all["Kick1"] = Kicks("Front");
  all["Kick2"] = Kicks("High");
  all["Kick3"] = Kicks("Side");
  all["KnockKick"] = Kicks("Side");
  all["GroundPunch"] = GroundAttack(false);
  all["GroundKick"] = GroundAttack(true);
  all["UseWeapon"] = Weapon();
  all["Throw"] = Throw();
  all["Charge"] = Charge();
  all["Pickup"] = Pickup();
  all["Hit1"] = Hit(false);
  all["Hit2"] = Hit(true);
  for (const char* phase : {"KnockDownUp", "KnockDownDown", "KnockDownGrounded", "GroundHit"}) all[phase] = KnockDown(phase);
  all["StandUp"] = StandUp();
  all["Death"] = Death();
  return all;
}

// The curve is flat at both ends, so a limb leaves and reaches each key gently: 0.25 becomes about
// 0.16, and 0.5 stays 0.5.
float Ease(float t) { return t * t * (3 - 2 * t); }
}  // namespace

const FighterKey& FighterPoses::Guard() {
  static const FighterKey guard;
  return guard;
}

const FighterPoses::Keys& FighterPoses::For(const std::string& state) {
  // The table is built once and never changed, so the references handed out stay valid.
  static const std::map<std::string, Keys> all = BuildAll();
  static const Keys guard{{0, FighterKey{}}};
  const auto it = all.find(state);
  return it != all.end() ? it->second : guard;
}

FighterKey FighterPoses::At(const Keys& keys, float share) {
  if (keys.empty()) return Guard();
  share = std::clamp(share, 0.0f, 1.0f);
  // From here on the share lies past the first key, so the loop can start at the second and look
  // one back.
  if (share <= keys.front().first) return keys.front().second;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const auto& [t1, k1] = keys[i];
    if (share > t1) continue;
    const auto& [t0, k0] = keys[i - 1];
    // In a jab, share 0.375 is halfway between 0.3 and 0.45, so the near upper arm is halfway from
    // 165 to 86, at 125.5. Two keys at the same share would divide by zero, so the later one is
    // taken whole.
    return FighterKey::Blend(k0, k1, t1 > t0 ? Ease((share - t0) / (t1 - t0)) : 1);
  }
  // A share past the last key holds its pose; the guard's list of one key ends here for every
  // share above 0.
  return keys.back().second;
}
