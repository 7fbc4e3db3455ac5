#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

// The free-credit page under the ads object: inactive until the facade (or
// the ad presenter, whose `freeCreditPage` it is) shows it. Named
// "FreeCreditPage", with JFreeCredit on it.
zx::GameObject& CreateFreeCreditPage(zx::World& world, zx::GameObject& adsParent);
