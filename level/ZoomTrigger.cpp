/*
 * Lets entries tagged Player through, then hands this zone's value to the camera follower.
 */
#include "level/ZoomTrigger.h"

#include "level/CameraFollow.h"
#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"

void ZoomTrigger::OnTriggerEnter(zx::Collider& other) {
  if (other.gameObject().tag != "Player") return;
  // The search runs while the reference is empty, so a wired camera is kept.
  if (!cf) cf = gameObject().world().FindObjectOfType<CameraFollow>();
  if (CameraFollow* camera = cf.get()) camera->ChangeZPointTo(zoomValue);
}

ZX_REGISTER(ZoomTrigger) {
  ZX_FIELD(ZoomTrigger, zoomValue);
  ZX_FIELD(ZoomTrigger, cf);
}
