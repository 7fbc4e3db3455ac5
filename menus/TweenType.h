#pragma once
#include "platform/core/Enum.h"

// How a page part enters and leaves (stored as int in scenes).
enum class TweenType { moveTo = 0, scaleTo = 1, animator = 2 };
ZX_ENUM(TweenType, moveTo, scaleTo, animator)
