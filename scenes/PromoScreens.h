#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

// The ads data, the presenter and the cross-promotion screens, under the
// persistent ads object: the more-games panel, the two exit pages, the big
// promo panel, the small promo banner and the free-credit page, each hidden
// until the presenter shows it.
void CreatePromoObjects(zx::World& world, zx::GameObject& adsParent);
