#include "popups/Feedback.h"

#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/NamedInstance.h"
#include "platform/core/Prefs.h"

namespace {
constexpr const char* kGameManager = "GameManager";
}

void Feedback::Rate(int star) {
  // One answer per panel: a second tap while the panel leaves changes nothing.
  if (rated_) return;
  rated_ = true;
  for (std::size_t i = 1; i < starImages.size(); ++i)
    if (starImages[i]) starImages[i]->gameObject().SetActive(static_cast<int>(i) <= star);
  if (zx::GameObject* thanks = thanksObj.get()) thanks->SetActive(true);
  if (star >= kGoodRating) {
    zx::NamedInstance::Call(kGameManager, "YesRateIt");
    return;
  }
  zx::Prefs::SetString(kRatedKey, "true");
  Invoke("ShowThanksAndLoad", kReturnDelay);
}

// The rate prompt's way back to the menu without the store.
void Feedback::ShowThanksAndLoad() { zx::NamedInstance::Call(kGameManager, "NoRate"); }

ZX_REGISTER(Feedback) {
  ZX_FIELD(Feedback, starImages);
  ZX_FIELD(Feedback, thanksObj);
  ZX_METHOD(Feedback, Rate);
  ZX_METHOD(Feedback, ShowThanksAndLoad);
}
