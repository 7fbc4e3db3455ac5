#include "menus/PageTween.h"

#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

void PageTween::TweenPage() {
  // The root is activated per record, so a page without parts stays as it is.
  for (const TweenComponentDetail& part : tweeContents) {
    gameObject().SetActive(true);
    part.OnTween();
    if (part.enableOnTween) StartCoroutine(EnableTweenObj(part.tweenObj, part.inDelay));
  }
}

void PageTween::DeTweenPage() {
  // Parts stay active at their off-screen places.
  for (const TweenComponentDetail& part : tweeContents) part.OnDeTween();
}

zx::Routine PageTween::EnableTweenObj(zx::ObjectRef tweenObj, float inDelay) {
  // No wait for an immediate entrance: the part shows in the frame it starts moving.
  if (inDelay > 0) co_await zx::WaitForSeconds{inDelay};
  if (zx::GameObject* part = tweenObj.get()) part->SetActive(true);
}

namespace {
// Record operations by list index, for the driver (records are not components).
const TweenComponentDetail* RecordAt(const PageTween& page, int index) {
  if (index < 0 || index >= static_cast<int>(page.tweeContents.size())) return nullptr;
  return &page.tweeContents[static_cast<std::size_t>(index)];
}

// By name a part is given by its object's path, as the driver names objects;
// inactive objects count (activating them is the point), and one under the
// page wins over one elsewhere.
zx::GameObject* PartAt(const PageTween& page, const std::string& path) {
  const std::vector<zx::GameObject*> found = page.gameObject().world().FindAll(path, true);
  const std::string under = page.gameObject().Path() + "/";
  for (zx::GameObject* object : found)
    if (object->Path().rfind(under, 0) == 0) return object;
  return found.empty() ? nullptr : found.front();
}
}  // namespace

ZX_REGISTER(PageTween) {
  ZX_FIELD(PageTween, tweeContents);
  ZX_METHOD(PageTween, TweenPage);
  ZX_METHOD(PageTween, DeTweenPage);
  c.lambda("EnableTweenObj", [](PageTween& page, std::string path, float inDelay) {
    zx::GameObject* part = PartAt(page, path);
    if (!part) zx::Log::Write("PageTween " + page.gameObject().name() + ": no object " + path + " to enable");
    else page.StartCoroutine(page.EnableTweenObj(zx::ObjectRef(part), inDelay));
  });
  c.lambda("OnTween", [](PageTween& page, int index) {
    if (const TweenComponentDetail* part = RecordAt(page, index)) part->OnTween();
  });
  c.lambda("OnDeTween", [](PageTween& page, int index) {
    if (const TweenComponentDetail* part = RecordAt(page, index)) part->OnDeTween();
  });
  c.lambda("GetDirection", [](PageTween& page, int index) {
    const TweenComponentDetail* part = RecordAt(page, index);
    return part ? part->GetDirection() : zx::Vec3::Zero();
  });
}
