/*
 * Serves text, pictures and JSON over HTTP from three folders under one root. Start checks the
 * root, binds the port and hands the accept loop to a thread; Stop ends the loop, joins the thread
 * and only then frees the server. The handlers run on the server's side and read root_ through
 * `this`, so the object must outlive the loop. A requested name passes IsSafeName and Inside
 * before ReadFile opens anything, and a refused name gets the same 404 as a missing file. Main
 * wraps this for the command line and lets a signal end it through gServing.
 */
#include "server/AdsDataServer.h"

#include <httplib.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

namespace zx {
namespace {
constexpr std::size_t kMaxNameLength = 128;
constexpr std::size_t kMaxServedBytes = 16 * 1024 * 1024;

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxServedBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  // A failed open leaves failbit without eofbit on `in` and is caught here. An empty file passes
  // and gives an empty string, which is served as a normal answer, not as a 404.
  if (!in.good() && !in.eof()) return std::nullopt;
  return out.str();
}

// The file `name` in `folder` under `root`, when it stays inside the root
// even after following links.
std::optional<std::filesystem::path> Inside(const std::string& root, const char* folder, const std::string& name) {
  if (!AdsDataServer::IsSafeName(name)) return std::nullopt;
  std::error_code ec;
  // The root is resolved too, since a root that is itself a link would otherwise never match the
  // resolved file. The weak form accepts paths that do not exist; ReadFile turns those away later.
  const auto base = std::filesystem::weakly_canonical(std::filesystem::path(root), ec);
  if (ec) return std::nullopt;
  const auto file = std::filesystem::weakly_canonical(base / folder / name, ec);
  if (ec) return std::nullopt;
  // Compares whole path components, not text, so /srv/ads2 does not count as inside /srv/ads. With
  // root /srv, a link leading to /etc/x gives ../etc/x and is refused.
  const auto relative = file.lexically_relative(base);
  if (relative.empty() || *relative.begin() == "..") return std::nullopt;
  return file;
}

const char* ContentType(const std::string& name) {
  const auto ext = std::filesystem::path(name).extension().string();
  if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
  if (ext == ".png") return "image/png";
  return "application/octet-stream";
}

// Answers with the file ROOT/FOLDER/NAME, or a 404 saying what is missing
// (also for a name that would leave the folder).
void ServeFile(httplib::Response& response, const std::string& root, const char* folder, const std::string& name,
               const char* contentType, const char* missing) {
  const auto path = Inside(root, folder, name);
  const auto content = path ? ReadFile(*path) : std::nullopt;
  if (!content) {
    response.status = 404;
    response.set_content(missing, "text/plain");
    return;
  }
  response.set_content(*content, contentType);
}

httplib::Server* gServing = nullptr;
void StopOnSignal(int) {
  if (gServing) gServing->stop();
}
}  // namespace

AdsDataServer::AdsDataServer() = default;
AdsDataServer::~AdsDataServer() { Stop(); }

bool AdsDataServer::IsSafeName(const std::string& name) {
  if (name.empty() || name.size() > kMaxNameLength || name == "." || name == "..") return false;
  // This also covers an empty appid, which reaches here as ".txt". The added extension counts
  // towards the length limit, so an app id may have 124 characters in an ads request.
  if (name.front() == '.') return false;  // no hidden files, no ".."
  // The unsigned type matters: isalnum is undefined for the negative values a plain char can hold.
  for (unsigned char c : name)
    if (!(std::isalnum(c) || c == '.' || c == '_' || c == '-')) return false;
  return true;
}

std::string AdsDataServer::BaseUrl() const { return "http://" + host_ + ":" + std::to_string(port_); }

bool AdsDataServer::Start(const Options& options, std::string& error) {
  Stop();
  std::error_code ec;
  if (!std::filesystem::is_directory(options.root, ec)) {
    error = "ads-server: " + options.root + " is not a folder";
    return false;
  }
  root_ = options.root;
  host_ = options.host;
  server_ = std::make_unique<httplib::Server>();
  server_->set_payload_max_length(64 * 1024);
  server_->set_read_timeout(5, 0);
  server_->set_write_timeout(5, 0);
  // Idle connections close soon, so Stop does not wait long for them.
  server_->set_keep_alive_timeout(1);
  Route();
  port_ = options.port == 0 ? server_->bind_to_any_port(host_) : (server_->bind_to_port(host_, options.port) ? options.port : -1);
  if (port_ <= 0) {
    error = "ads-server: cannot listen on " + host_ + ":" + std::to_string(options.port);
    server_.reset();
    port_ = 0;
    return false;
  }
  // The socket already listens: connections made before the thread accepts
  // wait in its backlog. A stop is only heard once the loop runs.
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Waits up to about two seconds for the loop to come up, so that a Stop right after Start is
  // heard.
  for (int i = 0; i < 2000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

void AdsDataServer::Stop() {
  // The order matters: the thread runs inside *server_, so it must be joined before the reset.
  // Each step checks its own state, so a second call, or one before Start, does nothing.
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
  server_.reset();
}

void AdsDataServer::Route() {
  server_->Post(kEndpointPath, [this](const httplib::Request& request, httplib::Response& response) {
    if (!request.has_param("appid")) {
      response.status = 400;
      response.set_content("The form field appid is missing", "text/plain");
      return;
    }
    ServeFile(response, root_, "ads", request.get_param_value("appid") + ".txt", "text/plain; charset=utf-8",
              "No ads data for this app id");
  });
  server_->Get(std::string(kPicturePath) + R"(([^/]+))",
               [this](const httplib::Request& request, httplib::Response& response) {
                 const std::string name = request.matches[1];
                 ServeFile(response, root_, "imgads", name, ContentType(name), "No such picture");
               });
  server_->Get(std::string(kRemoteConfigPath) + R"(([^/]+)\.json)",
               [this](const httplib::Request& request, httplib::Response& response) {
                 ServeFile(response, root_, "remoteconfig", std::string(request.matches[1]) + ".json",
                           "application/json", "No remote configuration for this app id");
               });
}

int AdsDataServer::Main(int argc, const std::string* args) {
  Options options;
  for (int i = 0; i < argc; ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--root" && hasValue) {
      options.root = args[++i];
    } else if (arg == "--host" && hasValue) {
      options.host = args[++i];
    } else if (arg == "--port" && hasValue) {
      try {
        std::size_t used = 0;
        options.port = std::stoi(args[i + 1], &used);
        // stoi stops at the first character it cannot use, so "80x" gives 80 with used = 2 against
        // a size of 3. The throw sends it to the same message as text that is no number.
        if (used != args[i + 1].size() || options.port < 0 || options.port > 65535) throw std::out_of_range("port");
      } catch (const std::exception&) {
        std::cerr << "zentharox ads-server: --port takes a number from 0 to 65535\n";
        return 2;
      }
      ++i;
    } else {
      std::cerr << "zentharox ads-server: unknown option " << arg << "\n"
                << "usage: zentharox ads-server --root DIR [--port N] [--host ADDR]\n";
      return 2;
    }
  }
  if (options.root.empty()) {
    std::cerr << "usage: zentharox ads-server --root DIR [--port N] [--host ADDR]\n";
    return 2;
  }
  AdsDataServer server;
  std::string error;
  if (!server.Start(options, error)) {
    std::cerr << error << '\n';
    return 1;
  }
  std::cout << "ads-server: serving " << options.root << " at " << server.EndpointUrl() << ", "
            << server.PictureFolderUrl() << " and " << server.BaseUrl() << kRemoteConfigPath << std::endl;
  // Set before the handlers are installed, so a signal finds the server. It is cleared after the
  // join, before `server` is destroyed at the end of Main.
  gServing = server.server_.get();
  std::signal(SIGINT, StopOnSignal);
  std::signal(SIGTERM, StopOnSignal);
  server.thread_.join();
  gServing = nullptr;
  return 0;
}

}  // namespace zx
