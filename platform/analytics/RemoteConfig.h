#pragma once
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/FrameSystem.h"

namespace zx {

// Remote configuration, as a sandbox: local defaults, a fetch from the
// configuration server, and activation of what was fetched. Reading a key
// gives the activated value, else the default, else none.
//
// The server's values are the sandbox's own (`services remote KEY JSON` in the
// driver); `services remote-fail on` makes fetches fail. A fetch answers in
// the next frame.
class RemoteConfig : public FrameSystem {
public:
  enum class FetchStatus { Success, Failure, Cancelled };

  static void SetDefaults(const nlohmann::json& defaults);
  static void FetchAsync(double cacheExpirySeconds, std::function<void(FetchStatus)> answer);
  // Makes the last fetched values the ones read; false when nothing new was fetched.
  static bool ActivateFetched();
  static std::optional<nlohmann::json> GetValue(const std::string& key);

  // The server side of the sandbox.
  static void SetServerValue(const std::string& key, const nlohmann::json& value);
  static void SetServerFails(bool fails);

private:
  nlohmann::json defaults_ = nlohmann::json::object();
  nlohmann::json server_ = nlohmann::json::object();
  std::optional<nlohmann::json> fetched_;
  nlohmann::json active_ = nlohmann::json::object();
  bool serverFails_ = false;
};

}  // namespace zx
