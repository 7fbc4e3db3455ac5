#include "promo/PictureHolder.h"

#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

PictureHolder* PictureHolder::CopyOf(PictureHolder* holderTemplate, const std::string& name) {
  if (!holderTemplate) return nullptr;
  zx::GameObject& source = holderTemplate->gameObject();
  zx::GameObject& copy = source.world().CreateObject(name, source.parent());
  auto& holder = copy.AddComponent<PictureHolder>();
  holder.picture = holderTemplate->picture;
  return &holder;
}

ZX_REGISTER(PictureHolder) { ZX_FIELD(PictureHolder, picture); }
