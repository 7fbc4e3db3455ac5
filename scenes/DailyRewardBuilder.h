#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "popups/DailyReward.h"

// Adds the four-day reward panel with its countdown timer on the same object
// to a menu scene's `canvas` (hidden until a reward is due). The countdown
// also writes to `pageTimerLabel`, a label on one of the scene's pages, when given.
DailyReward& BuildDailyReward(zx::World& world, zx::GameObject& canvas, zx::Text* pageTimerLabel);
