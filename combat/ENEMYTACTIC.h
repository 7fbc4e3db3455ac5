#pragma once
#include "platform/core/Enum.h"

// How an enemy places itself against the hero: closing in to attack, or
// waiting at one of three distances, or standing where it is.
enum class ENEMYTACTIC {
  ENGAGE = 0,
  KEEPCLOSEDISTANCE = 1,
  KEEPMEDIUMDISTANCE = 2,
  KEEPFARDISTANCE = 3,
  STANDSTILL = 4,
};
ZX_ENUM(ENEMYTACTIC, ENGAGE, KEEPCLOSEDISTANCE, KEEPMEDIUMDISTANCE, KEEPFARDISTANCE, STANDSTILL)
