/*
 * Makes the hero's state field and its setter reachable by name.
 */
#include "combat/UnitState.h"

#include "platform/core/ClassDB.h"

ZX_REGISTER(UnitState) {
  ZX_FIELD(UnitState, currentState);
  ZX_METHOD(UnitState, SetState);
}
