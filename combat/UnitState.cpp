#include "combat/UnitState.h"

#include "platform/core/ClassDB.h"

ZX_REGISTER(UnitState) {
  c.field("currentState", &UnitState::currentState);
  c.method("SetState", &UnitState::SetState);
}
