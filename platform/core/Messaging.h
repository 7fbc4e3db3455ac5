#pragma once
#include <span>
#include <string>

#include "platform/core/Value.h"

namespace zx {

class GameObject;

// Calls `method` by name on every component of `object` whose class has it,
// in the object's component order, enabled or not (like named callbacks).
// A method taking no arguments also answers a message that carries one, so
// that an event may pass a value that only some receivers want. A missing
// receiver is not an error; a call whose arguments do not fit is logged.
// Returns how many components ran the method. Nothing is sent to an object
// that is being destroyed.
int SendMessage(GameObject& object, const std::string& method, std::span<const Value> args = {});
int SendMessage(GameObject& object, const std::string& method, const Value& arg);

}  // namespace zx
