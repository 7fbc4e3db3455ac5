#include "promo/PromoAddresses.h"

#include "platform/core/Application.h"
#include "platform/core/ClassDB.h"
#include "platform/core/NamedInstance.h"

namespace {
std::string gServer;  // set by UseServer, without a trailing '/'

std::string TextOr(const std::optional<zx::Value>& value) {
  return value && value->Is<std::string>() ? value->As<std::string>() : std::string();
}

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

void PromoAddresses::Open(const std::string& url) {
  if (!url.empty()) zx::Application::OpenURL(url);
}
