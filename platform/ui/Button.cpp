/*
 * Passes a click to two lists of listeners: first those called by method name through ClassDB,
 * then plain callbacks. A button that is not interactable or not active refuses the click and
 * records nothing.
 */
#include "platform/ui/Button.h"

#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Records.h"
#include "platform/core/World.h"

namespace zx {

void Button::AddSceneListener(Component& target, std::string method, std::vector<Value> args) {
  sceneListeners_.push_back({target.id(), std::move(method), std::move(args)});
}

bool Button::Click() {
  if (!interactable || !isActiveAndEnabled()) return false;
  Records::Add("click", gameObject().Path());
  // Copies: a listener may rewire this button.
  const auto scene = sceneListeners_;
  const auto code = codeListeners_;
  for (const SceneListener& l : scene) {
    // Looked up just before its call, so a target that no longer resolves, perhaps because of an
    // earlier listener, is skipped.
    Component* target = detail::ResolveComponent(l.target);
    if (!target) continue;
    std::string error;
    if (!ClassDB::Get().Call(*target, l.method, l.args, nullptr, &error) && !error.empty())
      Log::Write("Button " + gameObject().name() + ": " + l.method + " failed: " + error);
  }
  for (const auto& listener : code) listener();
  return true;
}

// The same condition that Click tests before it accepts.
Value Button::Present() const { return Value(interactable && isActiveAndEnabled()); }

ZX_REGISTER(Button) {
  ZX_FIELD(Button, interactable);
  ZX_METHOD(Button, Click);
}

}  // namespace zx
