#pragma once
#include "platform/core/Enum.h"

// How far an enemy is from the hero, by its configured distances.
enum class RANGE { ATTACKRANGE = 0, CLOSERANGE = 1, MIDRANGE = 2, FARRANGE = 3 };
ZX_ENUM(RANGE, ATTACKRANGE, CLOSERANGE, MIDRANGE, FARRANGE)
