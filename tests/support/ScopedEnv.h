#pragma once
#include <optional>
#include <string>

namespace zx::testsupport {

// Sets (or, with nullopt, removes) an environment variable and puts the old
// value back when it goes away.
class ScopedEnv {
public:
  ScopedEnv(std::string name, std::optional<std::string> value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
  static void Apply(const std::string& name, const std::optional<std::string>& value);
  std::string name_;
  std::optional<std::string> previous_;
};

}  // namespace zx::testsupport
