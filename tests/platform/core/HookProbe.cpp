/*
 * Counts and logs each hook a probe receives, then runs the action set for it; HooksOf picks one
 * probe's lines back out of the shared log.
 */
#include "tests/platform/core/HookProbe.h"

namespace zx::coretest {

int HookProbe::Count(const std::string& hook) const {
  const auto it = counts_.find(hook);
  return it == counts_.end() ? 0 : it->second;
}

void HookProbe::Awake() {
  // Copied before Note, so an action on Awake cannot change what is recorded.
  settingSeenInAwake = setting;
  Note("Awake");
}

void HookProbe::Note(const std::string& hook) {
  ++counts_[hook];
  if (log_) log_->push_back(name_ + "." + hook);
  // A copy: the action may replace itself.
  const auto it = actions_.find(hook);
  if (it == actions_.end() || !it->second) return;
  Action action = it->second;
  action(*this);
}

std::vector<std::string> HooksOf(const std::vector<std::string>& log, const std::string& name) {
  std::vector<std::string> out;
  // The dot keeps "P" from also matching "Parent.Update".
  const std::string prefix = name + ".";
  for (const std::string& line : log)
    if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size()));
  return out;
}

}  // namespace zx::coretest
