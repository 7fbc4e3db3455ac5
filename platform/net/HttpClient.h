#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/core/Routine.h"
#include "platform/net/DecodedPicture.h"

namespace zx {

struct CurlApi;

// Limits of one request. The defaults suit the ads-data text; pictures use
// HttpClient::PictureLimits().
struct HttpLimits {
  double connectTimeoutSeconds = 10;
  double totalTimeoutSeconds = 20;
  std::size_t maxBodyBytes = 256 * 1024;  // enforced while receiving
  int maxRedirects = 3;
};

// What a finished request gave. `ok` is false on a network failure, a
// refused address, an HTTP status of 400 or above, a body above the cap or
// (for pictures) a picture that could not be decoded; `error` then holds the
// one text the game logs for it.
struct HttpResult {
  bool ok = false;
  long status = 0;  // the HTTP status, 0 when no answer came
  std::string body;
  std::string error;
  // For picture requests that succeeded: the decoded picture.
  std::shared_ptr<const DecodedPicture> picture;
};

// One request in flight or finished. It is an AsyncOperation, so a waiting
// routine can `co_await zx::WaitFor{*request}`. It reads done only on the
// main thread, in the frame after the transfer finished, and from then on
// its result no longer changes.
class HttpRequest : public AsyncOperation {
public:
  enum class Kind { Text, Picture };

  HttpRequest(std::string url, Kind kind) : url_(std::move(url)), kind_(kind) {}
  bool IsDone() const override { return done_; }
  const HttpResult& result() const { return result_; }
  const std::string& url() const { return url_; }
  Kind kind() const { return kind_; }

  // Called on the main thread when the result is published (before any
  // routine waiting for it resumes). Set it before the frame loop runs again.
  std::function<void(const HttpRequest&)> onDone;

  // The client's: publishes the result on the main thread.
  void Publish(HttpResult result);

private:
  std::string url_;
  Kind kind_;
  HttpResult result_;
  bool done_ = false;
};

using HttpRequestPtr = std::shared_ptr<HttpRequest>;
using FormFields = std::vector<std::pair<std::string, std::string>>;

// Asynchronous HTTP for game code: POST of a form, GET of a text or a picture.
// Transfers run on a worker thread (libcurl); finished ones are handed over on
// the main thread in the engine's frame, so no frame ever waits for the
// network. Only http and https addresses are fetched, TLS is verified, at most
// `maxRedirects` redirects are followed and a body is cut off at its cap.
//
// In a waiting routine:
//   auto request = zx::HttpClient::Current()->PostForm(url, {{"appid", id}});
//   co_await zx::WaitFor{*request};
//   if (!request->result().ok) zx::Log::Write(request->result().error);
class HttpClient : public FrameSystem {
public:
  // Where the worker finds libcurl: CurlApi::Get, or a stand-in (tests).
  using CurlLoader = const CurlApi* (*)(std::string& error);

  HttpClient();
  // Without libcurl (`loadCurl` answers null) every request fails with the reason.
  explicit HttpClient(CurlLoader loadCurl);
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The running engine's client, made on first use; null without an engine.
  static HttpClient* Current();

  static HttpLimits PictureLimits();
  // Largest picture accepted, in pixels (checked from the file's header
  // before decoding).
  static constexpr std::size_t kMaxPicturePixels = 4096 * 4096;

  HttpRequestPtr PostForm(const std::string& url, const FormFields& fields, HttpLimits limits = {});
  HttpRequestPtr Get(const std::string& url, HttpLimits limits = {});
  // GET of a JPEG or PNG file, decoded on the worker thread.
  HttpRequestPtr GetPicture(const std::string& url, HttpLimits limits = PictureLimits());

  // Requests started and not yet published.
  std::size_t InFlight() const;
  // Blocks until every request started so far has finished on the worker (at
  // most `seconds`), without publishing anything: the next frame does. For
  // tests and the driver, between frames; never called from game code.
  bool WaitForTransfers(double seconds);

  // Publishes the finished transfers (the frame loop calls it).
  void OnUpdate() override;

private:
  struct Worker;
  HttpRequestPtr Start(HttpRequestPtr request, std::string postBody, bool isPost, HttpLimits limits);
  std::unique_ptr<Worker> worker_;
};

// Percent-encodes a form for an application/x-www-form-urlencoded body.
std::string EncodeForm(const FormFields& fields);

}  // namespace zx
