#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace zx::coretest {

// A component that writes every lifecycle hook it receives to a shared list
// ("A.Awake", "A.Update", ...) and can run a test's action after any hook.
class HookProbe : public Component {
public:
  using Action = std::function<void(HookProbe&)>;

  HookProbe(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}

  // Runs after the named hook ("Update", "OnDestroy", ...) is written down.
  void On(const std::string& hook, Action action) { actions_[hook] = std::move(action); }

  const std::string& name() const { return name_; }
  int Count(const std::string& hook) const;

  // Set by whoever builds the probe; Awake writes down what it saw.
  int setting = 0;
  int settingSeenInAwake = -1;

  void Awake() override;
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDestroy() override { Note("OnDestroy"); }

private:
  void Note(const std::string& hook);

  std::string name_;
  std::vector<std::string>* log_;
  std::map<std::string, Action> actions_;
  std::map<std::string, int> counts_;
};

// The lines of `log` that belong to the probe called `name`, without the name.
std::vector<std::string> HooksOf(const std::vector<std::string>& log, const std::string& name);

}  // namespace zx::coretest
