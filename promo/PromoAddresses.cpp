#include "promo/PromoAddresses.h"

#include "platform/core/Application.h"
#include "platform/core/ClassDB.h"
#include "platform/core/NamedInstance.h"

namespace {
std::string TextOr(const std::optional<zx::Value>& value) {
  return value && value->Is<std::string>() ? value->As<std::string>() : std::string();
}
}  // namespace

std::string PromoAddresses::ImageFolder() {
  std::string folder = TextOr(zx::NamedInstance::Field("JAdController", "imagePathUrl"));
  if (!folder.empty()) return folder;
  const zx::FieldInfo* configured = zx::ClassDB::Get().FindField("JAds", "imagePathUrl");
  if (configured && configured->isStatic && configured->get) return TextOr(configured->get(nullptr));
  return "";
}

void PromoAddresses::Open(const std::string& url) {
  if (!url.empty()) zx::Application::OpenURL(url);
}
