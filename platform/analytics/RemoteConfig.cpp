/*
 * Values pass through three places: a successful fetch fills `fetched_`, ActivateFetched moves
 * that into `active_`, and GetValue reads `active_` before `defaults_`. FetchAsync chooses between
 * an HTTP request and an answer posted from the sandbox, and on success both go through Fetched,
 * which lays `server_` on top. A failed fetch touches neither `fetched_` nor `active_`. The
 * deferred callbacks look the service up again when they run, and if there is none by then they
 * return without calling the answer.
 */
#include "platform/analytics/RemoteConfig.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/sdk/EngineService.h"
#include "platform/sdk/ServiceAnswers.h"

namespace zx {
namespace {
constexpr const char* kValuesMember = "values";

constexpr std::size_t kMaxQuotedKey = 64;

bool IsPlainValue(const nlohmann::json& value) {
  return value.is_string() || value.is_number() || value.is_boolean();
}

// A key of the reply for a log line: quoted and escaped, so that it cannot
// break the line, and cut short.
std::string Quoted(const std::string& key) {
  // The cut counts bytes and can split a UTF-8 character; the replace handler then writes a
  // substitute character where the default one would throw.
  return nlohmann::json(key.substr(0, kMaxQuotedKey)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
}  // namespace

void RemoteConfig::SetDefaults(const nlohmann::json& defaults) {
  auto* config = EngineService<RemoteConfig>();
  // The new object replaces the earlier defaults as a whole and is not merged into them. Anything
  // but an object leaves them as they were.
  if (config && defaults.is_object()) config->defaults_ = defaults;
}

void RemoteConfig::SetServerAddress(const std::string& url) {
  if (auto* config = EngineService<RemoteConfig>()) config->serverAddress_ = url;
}

void RemoteConfig::FetchAsync(double /*cacheExpirySeconds*/, std::function<void(FetchStatus)> answer) {
  // No cache is kept: every fetch asks the server.
  const auto* config = EngineService<RemoteConfig>();
  if (!config) return;
  if (config->serverFails_ || config->serverAddress_.empty() || !HttpClient::Current()) {
    AnswerFromSandbox(std::move(answer));
    return;
  }
  FetchFromServer(config->serverAddress_, std::move(answer));
}

void RemoteConfig::AnswerFromSandbox(Answer answer) {
  ServiceAnswers::Post([answer = std::move(answer)] {
    auto* config = EngineService<RemoteConfig>();
    if (!config) return;
    // The failure flag is read when the answer runs, so a change made after FetchAsync still
    // counts here.
    const FetchStatus status = config->serverFails_ ? FetchStatus::Failure : FetchStatus::Success;
    // Even with no sandbox values this stores an empty object, so the next ActivateFetched returns
    // true and reads fall back to the defaults.
    if (status == FetchStatus::Success) config->Fetched(nlohmann::json::object());
    if (answer) answer(status);
  });
}

void RemoteConfig::FetchFromServer(const std::string& url, Answer answer) {
  HttpLimits limits;
  limits.connectTimeoutSeconds = kConnectTimeoutSeconds;
  limits.totalTimeoutSeconds = kTotalTimeoutSeconds;
  limits.maxBodyBytes = kMaxReplyBytes;
  // Relies on FetchAsync having checked that there is a current HttpClient.
  HttpRequestPtr request = HttpClient::Current()->Get(url, limits);
  // Runs on the main thread in the frame that publishes the reply.
  request->onDone = [answer = std::move(answer)](const HttpRequest& done) {
    auto* config = EngineService<RemoteConfig>();
    if (!config) return;
    const HttpResult& result = done.result();
    std::string error = result.error;
    std::optional<nlohmann::json> values;
    if (result.ok) values = ParseReply(result.body, error);
    if (!values) {
      Log::Write("RemoteConfig: the fetch from " + done.url() + " failed (" + error +
                 "); the values in force stay");
    } else {
      // Moving the object out leaves the optional engaged, so the test of `values` below still
      // reports Success.
      config->Fetched(std::move(*values));
    }
    if (answer) answer(values ? FetchStatus::Success : FetchStatus::Failure);
  };
}

// The sandbox's own values come on top of what the server gave.
void RemoteConfig::Fetched(nlohmann::json values) {
  // A reply of {"a":1,"b":2} with `server_` holding {"b":5} is stored as {"a":1,"b":5}. The result
  // replaces an earlier fetch that was not activated.
  for (const auto& [key, value] : server_.items()) values[key] = value;
  fetched_ = std::move(values);
}

std::optional<nlohmann::json> RemoteConfig::ParseReply(const std::string& body, std::string& error) {
  // With exceptions turned off, a malformed body comes back as a discarded value.
  const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
  if (reply.is_discarded()) {
    error = "the reply is not JSON";
    return std::nullopt;
  }
  const auto values = reply.is_object() ? reply.find(kValuesMember) : reply.end();
  // The order of the tests matters: `values` may be dereferenced only once it is known not to be
  // the end iterator.
  if (!reply.is_object() || values == reply.end() || !values->is_object()) {
    error = "the reply is not an object with a \"values\" object";
    return std::nullopt;
  }
  // One null, array or nested object rejects the whole reply, so a set of values is never taken in
  // part.
  for (const auto& [key, value] : values->items()) {
    if (IsPlainValue(value)) continue;
    error = "the value of " + Quoted(key) + " is not text, a number or true/false";
    return std::nullopt;
  }
  return *values;
}

bool RemoteConfig::ActivateFetched() {
  auto* config = EngineService<RemoteConfig>();
  if (!config || !config->fetched_) return false;
  config->active_ = std::move(*config->fetched_);
  // A moved-from optional still holds a value; without the reset a second call would activate the
  // leftovers and return true.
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
  // Reaches readers only through a later Fetched and activation. A request already under way picks
  // it up too, as the merge happens when its reply arrives.
  if (auto* config = EngineService<RemoteConfig>()) config->server_[key] = value;
}

void RemoteConfig::SetServerFails(bool fails) {
  if (auto* config = EngineService<RemoteConfig>()) config->serverFails_ = fails;
}

}  // namespace zx
