/*
 * Runs web requests on one worker thread and hands their results back on the thread that calls
 * OnUpdate. Start wraps a request in a Transfer and queues it; the worker drives it through
 * libcurl, judges the answer, decodes pictures and puts the result in a finished list. OnUpdate
 * takes that list, registers pictures, publishes each result and calls onDone, so a request's
 * result appears there and not on the worker. The queues and counters are shared under one mutex,
 * which is not held during network work, decoding or callbacks.
 */
#include "platform/net/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/FirstFrameGate.h"
#include "platform/core/Log.h"
#include "platform/net/CurlApi.h"
#include "platform/net/PictureDecoder.h"
#include "platform/net/PictureStore.h"

namespace zx {
namespace {
constexpr long kPollMilliseconds = 100;

bool HasWebScheme(const std::string& url) {
  auto starts = [&](const char* scheme) {
    const std::size_t n = std::strlen(scheme);
    if (url.size() < n) return false;
    return std::equal(scheme, scheme + n, url.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
  };
  return starts("http://") || starts("https://");
}

std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}
}  // namespace

void HttpRequest::Publish(HttpResult result) {
  result_ = std::move(result);
  done_ = true;
}

// One transfer on the worker: the curl handle and what it has received.
struct Transfer {
  HttpRequestPtr request;
  // libcurl is given pointers to this text, to errorBuffer and to the Transfer itself and does not
  // copy the text, so a Transfer must stay at one address until its handle is cleaned up; hence
  // the unique_ptrs.
  std::string postBody;
  bool isPost = false;
  HttpLimits limits;
  CURL* easy = nullptr;
  std::string body;
  std::string statusLine;
  // Tells Outcome that OnBody stopped the transfer, which libcurl reports only as a write error.
  bool overCap = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

struct Finished {
  HttpRequestPtr request;
  HttpResult result;
};

struct HttpClient::Worker {
  std::mutex mutex;
  std::condition_variable idle;
  // Wakes a worker that has no libcurl (one with libcurl waits in curl's poll).
  std::condition_variable wake;
  std::deque<std::unique_ptr<Transfer>> incoming;
  std::vector<Finished> finished;
  // The two counts part while a result waits for OnUpdate: Complete lowers unfinished, OnUpdate
  // lowers unpublished.
  std::size_t unfinished = 0;  // queued or running on the worker
  std::size_t unpublished = 0;  // started and not yet published
  bool stopping = false;
  // Set by the worker once libcurl is loaded (read and written under the mutex).
  const CurlApi* curl = nullptr;
  CURLM* multi = nullptr;
  std::thread thread;

  // libcurl is loaded on the worker, so that neither the start of the
  // process nor the frame that makes the first request waits for it, and
  // only once a window's first frame is shown (FirstFrameGate).
  explicit Worker(HttpClient::CurlLoader loadCurl) { thread = std::thread([this, loadCurl] { Run(loadCurl); }); }
  ~Worker() {
    {
      // The flag is set under the mutex so that the worker cannot check it, miss the signal and
      // then sleep.
      std::lock_guard lock(mutex);
      stopping = true;
      Wake();
    }
    FirstFrameGate::Open();  // the run is ending: a worker still held back goes on, to stop
    thread.join();
    // Only after the join, when RunTransfers has taken its own handles out; a non-null multi
    // implies a non-null curl.
    if (multi) curl->multi_cleanup(multi);
  }

  void Submit(std::unique_ptr<Transfer> transfer) {
    std::lock_guard lock(mutex);
    incoming.push_back(std::move(transfer));
    ++unfinished;
    ++unpublished;
    Wake();
  }

  // Called with the mutex held.
  void Wake() {
    if (multi)
      curl->multi_wakeup(multi);
    else
      wake.notify_all();
  }

  void Run(HttpClient::CurlLoader loadCurl) {
    FirstFrameGate::Wait();  // a window's first frame goes first; requests queue meanwhile
    std::string error;
    const CurlApi* api = loadCurl(error);
    CURLM* made = api ? api->multi_init() : nullptr;
    if (api && !made) error = "libcurl could not start a transfer queue";
    {
      // Both are set under one lock so that Wake on another thread sees a matching pair. Requests
      // queued before this are not lost though nobody waited for their signal: both loops look at
      // incoming before they wait.
      std::lock_guard lock(mutex);
      curl = api;
      multi = made;
    }
    if (made)
      RunTransfers();
    else
      FailEverything("Web requests are unavailable: " + error);
  }

  // Without libcurl every request fails at once, with the reason.
  void FailEverything(const std::string& reason) {
    std::unique_lock lock(mutex);
    while (true) {
      while (!incoming.empty()) {
        std::unique_ptr<Transfer> t = std::move(incoming.front());
        incoming.pop_front();
        HttpResult result;
        result.error = reason;
        Complete(*t, std::move(result));
      }
      // Checked after the queue is drained, so requests already queued still get their error.
      if (stopping) return;
      wake.wait(lock, [&] { return stopping || !incoming.empty(); });
    }
  }

  void RunTransfers() {
    std::vector<std::unique_ptr<Transfer>> running;
    while (true) {
      {
        std::lock_guard lock(mutex);
        if (stopping) break;
        while (!incoming.empty()) {
          std::unique_ptr<Transfer> t = std::move(incoming.front());
          incoming.pop_front();
          // Begin may fail before or after a handle exists; either way it leaves none behind, so
          // only running transfers need cleanup.
          if (Begin(*t))
            running.push_back(std::move(t));
          else
            Complete(*t, Failed(*t));
        }
      }
      int active = 0;
      // Runs without the mutex, so Submit does not wait for the network. OnBody and OnHeader are
      // called from inside it, on this thread.
      curl->multi_perform(multi, &active);
      while (CURLMsg* message = curl->multi_info_read(multi, &active)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(running.begin(), running.end(),
                               [&](const auto& t) { return t->easy == message->easy_handle; });
        if (it == running.end()) continue;
        std::unique_ptr<Transfer> t = std::move(*it);
        running.erase(it);
        // The result code is read here because removing the handle invalidates the message, and
        // Outcome must precede easy_cleanup because it queries the handle. Picture decoding also
        // happens in it, before the mutex is taken.
        HttpResult result = Outcome(*t, message->data.result);
        curl->multi_remove_handle(multi, t->easy);
        curl->easy_cleanup(t->easy);
        std::lock_guard lock(mutex);
        Complete(*t, std::move(result));
      }
      curl->multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    for (auto& t : running) {
      curl->multi_remove_handle(multi, t->easy);
      curl->easy_cleanup(t->easy);
    }
  }

  // Called with the mutex held.
  void Complete(Transfer& t, HttpResult result) {
    finished.push_back({t.request, std::move(result)});
    --unfinished;
    idle.notify_all();
  }

  static HttpResult Failed(const Transfer& t) {
    HttpResult r;
    r.error = t.errorBuffer[0] ? t.errorBuffer : "Request could not be started";
    return r;
  }

  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // A body of exactly the cap fits. With a cap of 1000 bytes and 900 received, a chunk of 101
    // makes 1001 and is dropped whole.
    if (t.body.size() + n > t.limits.maxBodyBytes) {
      t.overCap = true;
      return 0;  // ends the transfer
    }
    t.body.append(data, n);
    return n;
  }

  static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    const std::string line(data, n);
    if (line.rfind("HTTP/", 0) == 0) t.statusLine = Trimmed(line);  // the last answer's, after redirects
    return n;
  }

  bool Begin(Transfer& t) {
    const std::string& url = t.request->url();
    if (!HasWebScheme(url)) {
      std::snprintf(t.errorBuffer, sizeof t.errorBuffer, "Unsupported address (only http and https): %s",
                    url.substr(0, 200).c_str());
      return false;
    }
    t.easy = curl->easy_init();
    if (!t.easy) return false;
    CURL* e = t.easy;
    const auto setopt = curl->easy_setopt;
    setopt(e, CURLOPT_URL, url.c_str());
    setopt(e, CURLOPT_PRIVATE, &t);
    setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    // Keeps libcurl from using signals for timeouts, which would be unsound in a process with
    // several threads.
    setopt(e, CURLOPT_NOSIGNAL, 1L);
    setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // HasWebScheme saw only the first address; this holds redirects to the same two schemes.
    setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(t.limits.maxRedirects));
    setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(t.limits.connectTimeoutSeconds * 1000));
    setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(t.limits.totalTimeoutSeconds * 1000));
    // Refuses early when the server announces a larger size; OnBody enforces the cap when no size
    // is announced.
    setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.limits.maxBodyBytes));
    setopt(e, CURLOPT_WRITEFUNCTION, &Worker::OnBody);
    setopt(e, CURLOPT_WRITEDATA, &t);
    setopt(e, CURLOPT_HEADERFUNCTION, &Worker::OnHeader);
    setopt(e, CURLOPT_HEADERDATA, &t);
    setopt(e, CURLOPT_USERAGENT, "Zentharox");
    if (t.isPost) {
      setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(t.postBody.size()));
      setopt(e, CURLOPT_POSTFIELDS, t.postBody.c_str());
    }
    if (curl->multi_add_handle(multi, e) != CURLM_OK) {
      curl->easy_cleanup(e);
      t.easy = nullptr;
      std::snprintf(t.errorBuffer, sizeof t.errorBuffer, "Request could not be started");
      return false;
    }
    return true;
  }

  HttpResult Outcome(Transfer& t, CURLcode code) const {
    HttpResult r;
    // Read before any check, so that failed requests carry the status too; it is 0 when no answer
    // arrived.
    curl->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    if (t.overCap || code == CURLE_FILESIZE_EXCEEDED) {
      r.error = "Response body is larger than " + std::to_string(t.limits.maxBodyBytes) + " bytes";
      return r;
    }
    if (code != CURLE_OK) {
      r.error = t.errorBuffer[0] ? t.errorBuffer : curl->easy_strerror(code);
      return r;
    }
    // libcurl counts a 404 as a completed transfer, so the status is checked here. The error is
    // the server's own line, or for example "HTTP/1.1 404" when none was kept.
    if (r.status >= 400) {
      r.error = t.statusLine.empty() ? "HTTP/1.1 " + std::to_string(r.status) : t.statusLine;
      return r;
    }
    if (t.request->kind() == HttpRequest::Kind::Picture) {
      const auto* bytes = reinterpret_cast<const std::uint8_t*>(t.body.data());
      PictureDecoder::Outcome decoded = PictureDecoder::Decode({bytes, t.body.size()}, HttpClient::kMaxPicturePixels);
      if (!decoded.picture) {
        // OnUpdate recognises refusals by the leading "Picture ", so the two must change together.
        r.error = "Picture " + t.request->url() + " refused: " + decoded.error;
        return r;
      }
      r.picture = std::make_shared<DecodedPicture>(std::move(*decoded.picture));
      r.ok = true;
      return r;
    }
    r.body = std::move(t.body);
    r.ok = true;
    return r;
  }
};

HttpClient::HttpClient() : HttpClient(&CurlApi::Get) {}
HttpClient::HttpClient(CurlLoader loadCurl) : worker_(std::make_unique<Worker>(loadCurl)) {}
HttpClient::~HttpClient() = default;

// Null without an engine; otherwise the first call creates the client and its worker, and later
// ones find it among the engine's systems.
HttpClient* HttpClient::Current() {
  Engine* e = Engine::Current();
  if (!e) return nullptr;
  if (auto* s = e->GetSystem<HttpClient>()) return s;
  PictureStore::Current();  // before the client, which fills it while the frame walks the systems
  return &e->AddSystem(std::make_unique<HttpClient>());
}

HttpLimits HttpClient::PictureLimits() {
  HttpLimits limits;
  limits.maxBodyBytes = 8 * 1024 * 1024;
  limits.totalTimeoutSeconds = 30;
  return limits;
}

HttpRequestPtr HttpClient::PostForm(const std::string& url, const FormFields& fields, HttpLimits limits) {
  auto request = std::make_shared<HttpRequest>(url, HttpRequest::Kind::Text);
  return Start(request, EncodeForm(fields), true, limits);
}

HttpRequestPtr HttpClient::Get(const std::string& url, HttpLimits limits) {
  return Start(std::make_shared<HttpRequest>(url, HttpRequest::Kind::Text), "", false, limits);
}

HttpRequestPtr HttpClient::GetPicture(const std::string& url, HttpLimits limits) {
  return Start(std::make_shared<HttpRequest>(url, HttpRequest::Kind::Picture), "", false, limits);
}

HttpRequestPtr HttpClient::Start(HttpRequestPtr request, std::string postBody, bool isPost, HttpLimits limits) {
  auto transfer = std::make_unique<Transfer>();
  transfer->request = request;
  transfer->postBody = std::move(postBody);
  transfer->isPost = isPost;
  transfer->limits = limits;
  worker_->Submit(std::move(transfer));
  return request;
}

std::size_t HttpClient::InFlight() const {
  std::lock_guard lock(worker_->mutex);
  return worker_->unpublished;
}

// False means the time ran out. True means results are ready, not published: OnUpdate still has to
// run.
bool HttpClient::WaitForTransfers(double seconds) {
  std::unique_lock lock(worker_->mutex);
  return worker_->idle.wait_for(lock, std::chrono::duration<double>(seconds),
                                [&] { return worker_->unfinished == 0; });
}

void HttpClient::OnUpdate() {
  std::vector<Finished> finished;
  {
    std::lock_guard lock(worker_->mutex);
    if (worker_->finished.empty()) return;
    // Taken out under the lock and handled without it, so that onDone can start another request;
    // Submit would otherwise lock the same mutex twice.
    finished.swap(worker_->finished);
    // Lowered for the whole batch before any callback, so InFlight called from onDone no longer
    // counts it.
    worker_->unpublished -= finished.size();
  }
  for (Finished& f : finished) {
    if (f.result.picture) {
      // The store names the picture so that an Image can show it. The
      // worker made it mutable; nothing else holds it yet.
      if (PictureStore* store = PictureStore::Current())
        store->Adopt(std::const_pointer_cast<DecodedPicture>(f.result.picture));
    } else if (!f.result.ok && f.request->kind() == HttpRequest::Kind::Picture &&
               f.result.error.rfind("Picture ", 0) == 0) {
      Log::Write(f.result.error);  // a refused picture says why
    }
    f.request->Publish(std::move(f.result));
    if (f.request->onDone) f.request->onDone(*f.request);
  }
}

// Works byte by byte, so UTF-8 letters outside ASCII become one escape per byte. The field "a b"
// with value "1&2" gives "a+b=1%262": & is 0x26, whose halves 2 and 6 index kHex.
std::string EncodeForm(const FormFields& fields) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const auto& [name, value] : fields) {
    if (!out.empty()) out += '&';
    for (const std::string* part : {&name, &value}) {
      for (unsigned char c : *part) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
          out += static_cast<char>(c);
        } else if (c == ' ') {
          out += '+';
        } else {
          out += '%';
          out += kHex[c >> 4];
          out += kHex[c & 15];
        }
      }
      if (part == &name) out += '=';
    }
  }
  return out;
}

}  // namespace zx
