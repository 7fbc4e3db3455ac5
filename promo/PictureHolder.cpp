/*
 * Supplies the promo panels with picture holders and binds pictures and taps to image slots. The
 * slot functions accept a null slot, so callers can pass unset references.
 */
#include "promo/PictureHolder.h"

#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "promo/PromoAddresses.h"

PictureHolder* PictureHolder::CopyOf(PictureHolder* holderTemplate, const std::string& name) {
  if (!holderTemplate) return nullptr;
  zx::GameObject& source = holderTemplate->gameObject();
  // The copy becomes a sibling of the template, so it shares the template's parent.
  zx::GameObject& copy = source.world().CreateObject(name, source.parent());
  auto& holder = copy.AddComponent<PictureHolder>();
  holder.picture = holderTemplate->picture;
  return &holder;
}

void PictureHolder::ShowIn(zx::Image* slot, const std::string& picture) {
  if (!slot) return;
  slot->sprite = picture;
  if (!picture.empty()) slot->color = {1, 1, 1, 1};
}

void PictureHolder::TapOpens(zx::Image* slot, const std::string& url, bool replace) {
  if (!slot) return;
  zx::GameObject& object = slot->gameObject();
  auto* button = object.GetComponent<zx::Button>();
  // Reuses an existing button, so repeated calls stack handlers on one button.
  if (!button) button = &object.AddComponent<zx::Button>();
  if (replace) button->RemoveAllListeners();
  // Captures the address by value, because the handler outlives the caller's string.
  button->AddListener([url] { PromoAddresses::Open(url); });
}

ZX_REGISTER(PictureHolder) { ZX_FIELD(PictureHolder, picture); }
