#pragma once
#include "platform/core/Enum.h"

// How a weapon wears: one use per swing, or one per swing that hits.
enum class DEGENERATETYPE { DEGENERATEONUSE = 0, DEGENERATEONHIT = 1 };
ZX_ENUM(DEGENERATETYPE, DEGENERATEONUSE, DEGENERATEONHIT)
