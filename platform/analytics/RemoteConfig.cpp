#include "platform/analytics/RemoteConfig.h"

#include <utility>

#include "platform/sdk/EngineService.h"
#include "platform/sdk/ServiceAnswers.h"

namespace zx {

void RemoteConfig::SetDefaults(const nlohmann::json& defaults) {
  auto* config = EngineService<RemoteConfig>();
  if (config && defaults.is_object()) config->defaults_ = defaults;
}

void RemoteConfig::FetchAsync(double /*cacheExpirySeconds*/, std::function<void(FetchStatus)> answer) {
  // The sandbox keeps no cache: every fetch asks the server.
  ServiceAnswers::Post([answer = std::move(answer)] {
    auto* config = EngineService<RemoteConfig>();
    if (!config) return;
    const FetchStatus status = config->serverFails_ ? FetchStatus::Failure : FetchStatus::Success;
    if (status == FetchStatus::Success) config->fetched_ = config->server_;
    if (answer) answer(status);
  });
}

bool RemoteConfig::ActivateFetched() {
  auto* config = EngineService<RemoteConfig>();
  if (!config || !config->fetched_) return false;
  config->active_ = std::move(*config->fetched_);
  config->fetched_.reset();
  return true;
}

std::optional<nlohmann::json> RemoteConfig::GetValue(const std::string& key) {
  const auto* config = EngineService<RemoteConfig>();
  if (!config) return std::nullopt;
  if (const auto it = config->active_.find(key); it != config->active_.end()) return *it;
  if (const auto it = config->defaults_.find(key); it != config->defaults_.end()) return *it;
  return std::nullopt;
}

void RemoteConfig::SetServerValue(const std::string& key, const nlohmann::json& value) {
  if (auto* config = EngineService<RemoteConfig>()) config->server_[key] = value;
}

void RemoteConfig::SetServerFails(bool fails) {
  if (auto* config = EngineService<RemoteConfig>()) config->serverFails_ = fails;
}

}  // namespace zx
