// The game against a hostile ads-data server on this machine: for each way a
// server can misbehave (a slow drip, a huge body, a redirect loop, bytes that
// are not HTTP, a 200 with junk, a 500, a reset connection, a TLS address that
// does not speak TLS) it starts the game headless in a child process pointed
// at the server, plays real-time frames until every transfer ended, and
// prints whether the game fell back to the ads text it ships with, the
// slowest frame and how many frames took over 16 ms (a slow drip of pictures
// is waited for 25 s, then left dripping).
//   build/default/bench/hostile_network_bench [MODE...]
// Not a Google Benchmark: its figures are these lines. Exits 1 when a mode
// failed to fall back (junk answered with 200 is reported, not failed: it is
// ads text the parser takes as it comes) or a frame took over 16 ms. With
// --fallback-only (the test suite's run, on a machine busy with other tests)
// frame times are printed but only the fallback decides.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/net/HttpClient.h"
#include "promo/AdsDataHelper.h"

namespace {
using Clock = std::chrono::steady_clock;

constexpr double kFrameBudgetMs = 16;
constexpr const char* kFallbackOnly = "--fallback-only";
constexpr double kSettleLimitSeconds = 60;
// Pictures may drip on after the ads data settled; this long is waited for them.
constexpr double kPictureWaitSeconds = 25;

const char* const kModes[] = {"slow-drip", "huge-body", "redirect-loop", "garbage",
                              "junk-200",  "error-500", "reset",         "tls-failure"};

// ---- The hostile server (in the parent) ------------------------------------------

class HostileServer {
public:
  explicit HostileServer(std::string mode) : mode_(std::move(mode)) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    at.sin_port = 0;
    bind(fd_, reinterpret_cast<sockaddr*>(&at), sizeof at);
    listen(fd_, 64);
    socklen_t size = sizeof at;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&at), &size);
    port_ = ntohs(at.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~HostileServer() {
    stop_ = true;
    shutdown(fd_, SHUT_RDWR);
    close(fd_);
    thread_.join();
    for (std::thread& t : clients_) t.join();
  }
  int port() const { return port_; }

private:
  void Serve() {
    while (!stop_) {
      const int client = accept(fd_, nullptr, nullptr);
      if (client < 0) return;
      clients_.emplace_back([this, client] { Answer(client); });
    }
  }
  static bool Send(int client, const std::string& bytes) {
    return send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }
  void ReadRequest(int client) {
    timeval wait{2, 0};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    std::string seen;
    char buffer[4096];
    while (seen.find("\r\n\r\n") == std::string::npos && seen.size() < 65536) {
      const ssize_t n = recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      seen.append(buffer, static_cast<std::size_t>(n));
    }
  }
  void Answer(int client) {
    ReadRequest(client);
    std::mt19937 random(7);
    if (mode_ == "slow-drip") {
      Send(client, "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
      for (int i = 0; i < 600 && !stop_ && Send(client, "x"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } else if (mode_ == "huge-body") {
      Send(client, "HTTP/1.1 200 OK\r\nContent-Length: 1073741824\r\n\r\n");
      const std::string chunk(64 * 1024, 'a');
      for (int i = 0; i < 16384 && !stop_ && Send(client, chunk); ++i) {
      }
    } else if (mode_ == "redirect-loop") {
      Send(client, "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:" + std::to_string(port_) +
                       "/again\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    } else if (mode_ == "garbage" || mode_ == "tls-failure") {
      std::string junk(4096, '\0');
      for (char& c : junk) c = static_cast<char>(random());
      Send(client, junk);
    } else if (mode_ == "junk-200") {
      std::string junk(2048, ' ');
      for (char& c : junk) c = static_cast<char>(' ' + random() % 95);
      Send(client, "HTTP/1.1 200 OK\r\nContent-Length: 2048\r\nConnection: close\r\n\r\n" + junk);
    } else if (mode_ == "error-500") {
      Send(client, "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 5\r\nConnection: close\r\n\r\noops!");
    } else if (mode_ == "reset") {
      linger hard{1, 0};
      setsockopt(client, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    }
    close(client);
  }

  std::string mode_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::vector<std::thread> clients_;
};

// ---- The game (in the child) ------------------------------------------------------------

// `frameBudgetCounts`: a frame over the budget fails the mode, not only the fallback.
int PlayAgainstTheServer(const std::string& mode, bool frameBudgetCounts) {
  zx::EngineOptions options;
  options.clockStart = zx::DateTime::ParseIso("2026-12-23T21:30:00");
  options.culture = "en-US";
  zx::Engine engine(std::move(options));
  engine.Launch();
  std::vector<double> frames;
  const auto started = Clock::now();
  auto settledFor = 0;
  bool settled = false;
  while (std::chrono::duration<double>(Clock::now() - started).count() < kSettleLimitSeconds) {
    const auto before = Clock::now();
    engine.Frame(zx::Engine::kHeadlessFrame);
    const auto after = Clock::now();
    frames.push_back(std::chrono::duration<double, std::milli>(after - before).count());
    const AdsDataHelper* helper = AdsDataHelper::instance.get();
    const zx::HttpClient* http = zx::HttpClient::Current();
    const double elapsed = std::chrono::duration<double>(after - started).count();
    const bool done = helper && !helper->strFull.empty() && http &&
                      (http->InFlight() == 0 || elapsed > kPictureWaitSeconds);
    settledFor = done ? settledFor + 1 : 0;
    if (settledFor > 30) {
      settled = true;
      break;
    }
    // Real time, as on the phone: the network has its worker thread to itself between frames.
    std::this_thread::sleep_until(before + std::chrono::microseconds(16667));
  }
  const AdsDataHelper* helper = AdsDataHelper::instance.get();
  const bool shipped = helper && helper->strFull == AdsDataHelper::defaultServerData();
  const double slowest = frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end());
  const long over = std::count_if(frames.begin(), frames.end(), [](double ms) { return ms > kFrameBudgetMs; });
  const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
  const zx::HttpClient* http = zx::HttpClient::Current();
  const std::size_t inFlight = http ? http->InFlight() : 0;
  std::printf("%-13s fell back to the shipped ads text: %s; after %.1f s, %zu picture transfers still dripping; "
              "%zu frames, slowest %.2f ms, over 16 ms: %ld\n",
              mode.c_str(), shipped ? "yes" : "no", seconds, inFlight, frames.size(), slowest, over);
  std::fflush(stdout);
  const bool fellBackAsNeeded = shipped || mode == "junk-200";
  return settled && fellBackAsNeeded && (over == 0 || !frameBudgetCounts) ? 0 : 1;
}

int RunChild(const char* self, const std::string& mode, int port, bool fallbackOnly) {
  const std::string scheme = mode == "tls-failure" ? "https" : "http";
  const std::string base = scheme + "://127.0.0.1:" + std::to_string(port) + "/mobilegames/datagames/";
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("ZENTHAROX_ADS_ENDPOINT", (base + "selectgamecontrollerv2.php").c_str(), 1);
    setenv("ZENTHAROX_IMAGE_PATH_URL", (base + "imgads/").c_str(), 1);
    setenv("ZENTHAROX_SANDBOX_ADS_FILL", "off", 1);
    execl(self, self, "--child", mode.c_str(), fallbackOnly ? kFallbackOnly : static_cast<char*>(nullptr),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--child")
    return PlayAgainstTheServer(argv[2], !(argc == 4 && std::string(argv[3]) == kFallbackOnly));
  std::vector<std::string> modes;
  bool fallbackOnly = false;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == kFallbackOnly) fallbackOnly = true;
    else if (std::string(argv[i]).rfind("--", 0) != 0) modes.push_back(argv[i]);  // --benchmark_* from test.sh: all modes
  }
  if (modes.empty()) modes.assign(std::begin(kModes), std::end(kModes));
  int failed = 0;
  for (const std::string& mode : modes) {
    HostileServer server(mode);
    failed += RunChild(argv[0], mode, server.port(), fallbackOnly) != 0;
  }
  std::printf("hostile server: %zu modes, %d failed\n", modes.size(), failed);
  return failed == 0 ? 0 : 1;
}
