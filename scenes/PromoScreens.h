#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

// The ads data, the presenter and the cross-promotion screens, under the
// persistent ads object: the more-games panel, the two exit pages, the big
// promo panel and the small promo banner, each hidden until the presenter
// shows it. The free-credit page is the social rewards' (FreeCreditPage.h).
void CreatePromoObjects(zx::World& world, zx::GameObject& adsParent);
