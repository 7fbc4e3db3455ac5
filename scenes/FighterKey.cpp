/*
 * Mixes two key poses field by field into the one between them; FighterPoses::At calls this for
 * shares that fall between two keys.
 */
#include "scenes/FighterKey.h"

FighterKey FighterKey::Blend(const FighterKey& a, const FighterKey& b, float t) {
  // Angles mix as plain numbers with no wrap at 360, so 155 to -5 swings through 90, the front.
  auto mix = [t](float x, float y) { return x + (y - x) * t; };
  FighterKey k;
  k.lean = mix(a.lean, b.lean);
  k.head = mix(a.head, b.head);
  k.nearUpper = mix(a.nearUpper, b.nearUpper);
  k.nearFore = mix(a.nearFore, b.nearFore);
  k.farUpper = mix(a.farUpper, b.farUpper);
  k.farFore = mix(a.farFore, b.farFore);
  k.nearThigh = mix(a.nearThigh, b.nearThigh);
  k.nearShin = mix(a.nearShin, b.nearShin);
  k.farThigh = mix(a.farThigh, b.farThigh);
  k.farShin = mix(a.farShin, b.farShin);
  k.drop = mix(a.drop, b.drop);
  k.shift = mix(a.shift, b.shift);
  k.body = mix(a.body, b.body);
  k.ground = mix(a.ground, b.ground);
  k.weapon = mix(a.weapon, b.weapon);
  return k;
}
