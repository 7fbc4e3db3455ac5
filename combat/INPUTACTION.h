/*
 * Lists the discrete combat inputs and hands their names to ZX_ENUM.
 */
#pragma once
#include "platform/core/Enum.h"

// A discrete combat input.
enum class INPUTACTION { NONE = 0, PUNCH = 1, KICK = 2, JUMP = 3, DEFEND = 4, WEAPONATTACK = 5 };
ZX_ENUM(INPUTACTION, NONE, PUNCH, KICK, JUMP, DEFEND, WEAPONATTACK)
