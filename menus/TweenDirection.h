#pragma once
#include "platform/core/Enum.h"

// The side to which a sliding page part leaves (stored as int in scenes).
enum class TweenDirection { left = 0, right = 1, up = 2, down = 3 };
ZX_ENUM(TweenDirection, left, right, up, down)
