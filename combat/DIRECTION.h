#pragma once
#include "platform/core/Enum.h"

// A unit's facing. Left and Right are signs on the world x axis, which points
// to the left of the screen: facing Right (-1) looks towards negative x.
enum class DIRECTION { Right = -1, Left = 1, Up = 2, Down = -2 };
ZX_ENUM(DIRECTION, Right, Left, Up, Down)

// The facing as a multiplier of the world x axis.
inline int DirectionSign(DIRECTION d) { return static_cast<int>(d); }
