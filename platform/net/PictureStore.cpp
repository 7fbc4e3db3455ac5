/*
 * Keeps shared pictures in a map under generated names; Add wraps its picture and passes it on to
 * Adopt, which names it and stores it for Find.
 */
#include "platform/net/PictureStore.h"

#include <atomic>

#include "platform/core/Engine.h"

namespace zx {
namespace {
constexpr const char* kPrefix = "download:";
// Shared by the whole process, so a store made for a later engine does not repeat an earlier one's
// names.
std::atomic<std::uint64_t> gNextName{1};
}  // namespace

PictureStore* PictureStore::Current() {
  Engine* e = Engine::Current();
  if (!e) return nullptr;
  if (auto* s = e->GetSystem<PictureStore>()) return s;
  return &e->AddSystem(std::make_unique<PictureStore>());
}

std::string PictureStore::Add(DecodedPicture picture) {
  return Adopt(std::make_shared<DecodedPicture>(std::move(picture)));
}

std::string PictureStore::Adopt(std::shared_ptr<DecodedPicture> picture) {
  if (!picture) return "";
  // Written before the pointer goes into the map, which holds its pictures as const.
  picture->name = kPrefix + std::to_string(gNextName++);
  std::string name = picture->name;
  pictures_.emplace(name, std::move(picture));
  return name;
}

std::shared_ptr<const DecodedPicture> PictureStore::Find(const std::string& name) const {
  const auto it = pictures_.find(name);
  return it == pictures_.end() ? nullptr : it->second;
}

bool PictureStore::IsStoreName(const std::string& name) { return name.rfind(kPrefix, 0) == 0; }

}  // namespace zx
