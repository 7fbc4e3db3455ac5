#pragma once
#include <cstddef>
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
// With a server address set, a fetch GETs it on the HTTP worker: the reply
// must be a JSON object whose "values" member maps keys to text, numbers or
// true/false. A reply that cannot be had (server down, an HTTP error, a
// timeout, more than kMaxReplyBytes) or is not in that form fails the fetch
// with one log line, and the values in force stay. Without an address only
// the sandbox's own values answer.
//
// The sandbox's own values (`services remote KEY JSON` in the driver) come
// on top of the server's; `services remote-fail on` makes fetches fail. A
// fetch answers in a later frame, on the main thread.
class RemoteConfig : public FrameSystem {
public:
  enum class FetchStatus { Success, Failure, Cancelled };
  static constexpr std::size_t kMaxReplyBytes = 64 * 1024;
  static constexpr double kConnectTimeoutSeconds = 5;
  static constexpr double kTotalTimeoutSeconds = 10;

  static void SetDefaults(const nlohmann::json& defaults);
  // Where fetches go (an http or https address); empty for none.
  static void SetServerAddress(const std::string& url);
  static void FetchAsync(double cacheExpirySeconds, std::function<void(FetchStatus)> answer);
  // Makes the last fetched values the ones read; false when nothing new was fetched.
  static bool ActivateFetched();
  static std::optional<nlohmann::json> GetValue(const std::string& key);

  // The values of a server reply, or none with `error` saying what is wrong with it.
  static std::optional<nlohmann::json> ParseReply(const std::string& body, std::string& error);

  // The server side of the sandbox.
  static void SetServerValue(const std::string& key, const nlohmann::json& value);
  static void SetServerFails(bool fails);

private:
  using Answer = std::function<void(FetchStatus)>;
  static void AnswerFromSandbox(Answer answer);
  static void FetchFromServer(const std::string& url, Answer answer);
  void Fetched(nlohmann::json values);

  nlohmann::json defaults_ = nlohmann::json::object();
  nlohmann::json server_ = nlohmann::json::object();
  std::optional<nlohmann::json> fetched_;
  nlohmann::json active_ = nlohmann::json::object();
  std::string serverAddress_;
  bool serverFails_ = false;
};

}  // namespace zx
