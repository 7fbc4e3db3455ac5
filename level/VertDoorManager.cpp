/*
 * Turns every trigger entry into an open request for the door, whatever collider caused it.
 */
#include "level/VertDoorManager.h"

#include "platform/core/ClassDB.h"
#include "platform/doors/SlidingDoor.h"

void VertDoorManager::OnTriggerEnter(zx::Collider& /*other*/) {
  if (zx::SlidingDoor* door = door1.get()) door->OpenDoor();
}

ZX_REGISTER(VertDoorManager) { ZX_FIELD(VertDoorManager, door1); }
