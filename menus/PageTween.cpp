#include "menus/PageTween.h"

#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"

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
}  // namespace

ZX_REGISTER(PageTween) {
  c.field("tweeContents", &PageTween::tweeContents);
  c.method("TweenPage", &PageTween::TweenPage);
  c.method("DeTweenPage", &PageTween::DeTweenPage);
  c.lambda("EnableTweenObj", [](PageTween& page, zx::GameObject* part, float inDelay) {
    page.StartCoroutine(page.EnableTweenObj(zx::ObjectRef(part), inDelay));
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
