#pragma once
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace zx {

// The reference ads-data server, for tests and for developing the game's
// remote configuration. It answers the game's ads-data request (a POST of
// the form field "appid") with the text stored for that app id and serves
// the promo picture folder:
//
//   ROOT/ads/APPID.txt   the ads-data text of one game
//   ROOT/imgads/NAME     the promo pictures (JPEG or PNG)
//   ROOT/remoteconfig/APPID.json
//                        the remote-configuration values of one game, a
//                        JSON object {"values": {KEY: VALUE, ...}}, served
//                        as stored (GET) for the game to check
//
// App ids and picture names are single path segments of letters, digits,
// '.', '_' and '-'; anything else, and any path that leaves ROOT, is refused.
// Binds 127.0.0.1 unless told otherwise.
class AdsDataServer {
public:
  static constexpr const char* kEndpointPath = "/mobilegames/datagames/selectgamecontrollerv2.php";
  static constexpr const char* kPicturePath = "/mobilegames/datagames/imgads/";
  static constexpr const char* kRemoteConfigPath = "/mobilegames/datagames/remoteconfig/";

  struct Options {
    std::string root;
    std::string host = "127.0.0.1";
    int port = 0;  // 0: any free port
  };

  AdsDataServer();
  ~AdsDataServer();
  AdsDataServer(const AdsDataServer&) = delete;
  AdsDataServer& operator=(const AdsDataServer&) = delete;

  // Binds and serves on a thread of its own. False with `error` when the
  // root is not a folder or the address cannot be bound.
  bool Start(const Options& options, std::string& error);
  void Stop();
  int port() const { return port_; }
  // "http://HOST:PORT"
  std::string BaseUrl() const;
  std::string EndpointUrl() const { return BaseUrl() + kEndpointPath; }
  std::string PictureFolderUrl() const { return BaseUrl() + kPicturePath; }
  std::string RemoteConfigUrl(const std::string& appId) const { return BaseUrl() + kRemoteConfigPath + appId + ".json"; }

  // Whether `name` may name a file in one of the served folders.
  static bool IsSafeName(const std::string& name);

  // `zentharox ads-server --root DIR [--port N] [--host ADDR]`: serves until
  // the process is stopped. Returns the exit code.
  static int Main(int argc, const std::string* args);

private:
  void Route();
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  std::string root_;
  std::string host_;
  int port_ = 0;
};

}  // namespace zx
