#pragma once
#include <string>

// Where the ads data and the promo pictures come from, and opening the
// addresses the panels hold. The addresses are the service configuration's
// (`JAds.xmlUrlAndroid`, `JAds.imagePathUrl`, which the environment can
// point elsewhere) unless a server was set for this process (tests, tools);
// the placement policy's running copy of the folder (`imagePathUrl`) comes
// next. Reached by name: the services sit in a folder that uses this one.
class PromoAddresses {
public:
  PromoAddresses() = delete;

  // Points the ads-data request and the picture folder at one server for
  // the rest of the process ("http://127.0.0.1:8080"); empty goes back to
  // the configuration.
  static void UseServer(const std::string& baseUrl);
  // The ads-data endpoint the start-up request posts to.
  static std::string Endpoint();
  // The promo picture folder, ending in '/'.
  static std::string ImageFolder();
  // The remote configuration of the game `appId`: a file in the folder
  // beside the ads-data endpoint, "remoteconfig/APPID.json"; empty when the
  // endpoint is no web address.
  static std::string RemoteConfigUrl(const std::string& appId);
  static std::string RemoteConfigUrlBeside(const std::string& endpoint, const std::string& appId);
  // Opens an address with the system; an empty one is ignored.
  static void Open(const std::string& url);

  static constexpr const char* kEndpointPath = "/mobilegames/datagames/selectgamecontrollerv2.php";
  static constexpr const char* kImageFolderPath = "/mobilegames/datagames/imgads/";
  static constexpr const char* kRemoteConfigPath = "/mobilegames/datagames/remoteconfig/";
};
