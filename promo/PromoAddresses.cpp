/*
 * Resolves the promo service addresses and opens links. A server set through UseServer wins over
 * everything else; otherwise values are looked up by class and field name at each call, and a
 * missing or non-text value becomes an empty string.
 */
#include "promo/PromoAddresses.h"

#include "platform/core/Application.h"
#include "platform/core/ClassDB.h"
#include "platform/core/NamedInstance.h"

namespace {
std::string gServer;  // set by UseServer, without a trailing '/'

std::string TextOr(const std::optional<zx::Value>& value) {
  return value && value->Is<std::string>() ? value->As<std::string>() : std::string();
}

// Reads a static field, hence the null object; an instance field or one without a getter counts as
// not configured.
std::string Configured(const char* field) {
  const zx::FieldInfo* info = zx::ClassDB::Get().FindField("JAds", field);
  return info && info->isStatic && info->get ? TextOr(info->get(nullptr)) : std::string();
}
}  // namespace

void PromoAddresses::UseServer(const std::string& baseUrl) {
  gServer = baseUrl;
  while (!gServer.empty() && gServer.back() == '/') gServer.pop_back();
}

std::string PromoAddresses::Endpoint() {
  if (!gServer.empty()) return gServer + kEndpointPath;
  return Configured("xmlUrlAndroid");
}

std::string PromoAddresses::ImageFolder() {
  if (!gServer.empty()) return gServer + kImageFolderPath;
  std::string folder = TextOr(zx::NamedInstance::Field("JAdController", "imagePathUrl"));
  if (!folder.empty()) return folder;
  return Configured("imagePathUrl");
}

std::string PromoAddresses::RemoteConfigUrl(const std::string& appId) {
  if (!gServer.empty()) return gServer + kRemoteConfigPath + appId + ".json";
  return RemoteConfigUrlBeside(Endpoint(), appId);
}

std::string PromoAddresses::RemoteConfigUrlBeside(const std::string& endpoint, const std::string& appId) {
  // The query and fragment go first, so that a '/' inside them is not taken for the end of the
  // folder.
  const std::string address = endpoint.substr(0, endpoint.find_first_of("?#"));
  const auto scheme = address.find("://");
  // Rejects an address with no scheme, an empty scheme or nothing after "://".
  if (scheme == std::string::npos || scheme == 0 || address.size() == scheme + 3) return {};
  const auto slash = address.rfind('/');
  // "http://host" has no folder: the file goes at the top.
  const bool hasFolder = slash != std::string::npos && slash >= scheme + 3;
  const std::string folder = hasFolder ? address.substr(0, slash + 1) : address + "/";
  return folder + "remoteconfig/" + appId + ".json";
}

void PromoAddresses::Open(const std::string& url) {
  if (!url.empty()) zx::Application::OpenURL(url);
}
