#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Value.h"

namespace zx {

// A clickable button. Listeners set with the scene call an operation by name
// on a component (with fixed arguments, such as the coins of a day button);
// listeners added by code are plain functions, and RemoveAllListeners drops
// only those. A tap reaches the listeners only while the button is
// interactable and its object active.
class Button : public Component {
public:
  struct SceneListener {
    ComponentId target;
    std::string method;
    std::vector<Value> args;
  };

  bool interactable = true;

  // Scene wiring: `method` is looked up by name when the button is clicked.
  void AddSceneListener(Component& target, std::string method, std::vector<Value> args = {});
  void AddListener(std::function<void()> listener) { codeListeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { codeListeners_.clear(); }
  std::size_t SceneListenerCount() const { return sceneListeners_.size(); }
  std::size_t CodeListenerCount() const { return codeListeners_.size(); }

  // A tap: false when the button refused it (not interactable or inactive).
  bool Click();
  Value Present() const override;

private:
  std::vector<SceneListener> sceneListeners_;
  std::vector<std::function<void()>> codeListeners_;
};

}  // namespace zx
