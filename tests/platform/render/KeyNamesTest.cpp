/*
 * Checks key by key that KeyNameOf turns SDL key codes into lowercase names, with an empty name
 * for the unknown key.
 */
#include "platform/render/KeyNames.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

struct KeyCase {
  SDL_Keycode key;
  const char* name;
};

class KeyNames : public ::testing::TestWithParam<KeyCase> {};

// The table's name is a char pointer, so the text is compared only as long as KeyNameOf returns a
// string object; two pointers would be compared by address.
TEST_P(KeyNames, AreTheNamesInputUses) { EXPECT_EQ(KeyNameOf(GetParam().key), GetParam().name); }

INSTANTIATE_TEST_SUITE_P(Keyboard, KeyNames,
                         ::testing::Values(KeyCase{SDLK_ESCAPE, "escape"}, KeyCase{SDLK_SPACE, "space"},
                                           KeyCase{SDLK_LEFT, "left"}, KeyCase{SDLK_RIGHT, "right"},
                                           KeyCase{SDLK_UP, "up"}, KeyCase{SDLK_DOWN, "down"},
                                           KeyCase{SDLK_a, "a"}, KeyCase{SDLK_z, "z"}, KeyCase{SDLK_0, "0"},
                                           KeyCase{SDLK_RETURN, "return"}, KeyCase{SDLK_LSHIFT, "left shift"},
                                           KeyCase{SDLK_UNKNOWN, ""}));

}  // namespace
}  // namespace zx
