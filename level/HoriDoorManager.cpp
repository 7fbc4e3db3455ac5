/*
 * Passes each trigger entry on to the linked doors without checking who entered or remembering
 * earlier entries.
 */
#include "level/HoriDoorManager.h"

#include "platform/core/ClassDB.h"
#include "platform/doors/SlidingDoor.h"

void HoriDoorManager::OnTriggerEnter(zx::Collider& /*other*/) {
  if (zx::SlidingDoor* door = door1.get()) door->OpenDoor();
  if (zx::SlidingDoor* door = door2.get()) door->OpenDoor();
}

ZX_REGISTER(HoriDoorManager) {
  ZX_FIELD(HoriDoorManager, door1);
  ZX_FIELD(HoriDoorManager, door2);
}
