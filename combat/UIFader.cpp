/*
 * Fades the cover with a coroutine that interpolates alpha over unscaled time and writes it to the
 * image's colour each frame. A new fade replaces the running one and starts from the current
 * alpha, so the change shows no jump. The cover's object is activated before a fade and hidden
 * once alpha reaches 0.
 */
#include "combat/UIFader.h"

#include "platform/core/ClassDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void UIFader::Awake() {
  if (!image) image = gameObject().GetComponent<zx::Image>();
  SetAlpha(alpha);
  if (alpha <= 0) HideCover();
}

// A clear cover still sits on top of the canvas and would take every tap.
void UIFader::HideCover() {
  zx::Image* cover = Cover();
  // The fader's own object stays active, because hiding it would switch off this component as
  // well.
  if (cover && &cover->gameObject() != &gameObject()) cover->gameObject().SetActive(false);
}

zx::Image* UIFader::Cover() const { return image.get(); }

void UIFader::Fade(FADE type, float duration) {
  StopAllCoroutines();
  const float target = type == FADE::FadeOut ? 1.0f : 0.0f;
  if (zx::Image* cover = Cover()) cover->gameObject().SetActive(true);
  StartCoroutine(FadeRoutine(alpha, target, duration));
}

zx::Routine UIFader::FadeRoutine(float from, float to, float duration) {
  const float start = zx::Time::unscaledTime();
  while (duration > 0 && zx::Time::unscaledTime() - start < duration) {
    // Fading from 1 to 0 over 2 seconds, alpha is 0.75 after 0.5 seconds.
    SetAlpha(from + (to - from) * zx::Clamp01((zx::Time::unscaledTime() - start) / duration));
    co_await zx::NextFrame{};
  }
  // Lands exactly on the target; a duration of zero or less comes straight here.
  SetAlpha(to);
  if (alpha <= 0) HideCover();
}

void UIFader::SetAlpha(float value) {
  alpha = zx::Clamp01(value);
  zx::Image* cover = Cover();
  if (!cover) return;
  cover->color.a = alpha;
}

ZX_REGISTER(UIFader) {
  ZX_FIELD(UIFader, alpha);
  ZX_METHOD(UIFader, Fade);
  ZX_METHOD(UIFader, FadeOut);
  ZX_METHOD(UIFader, FadeIn);
}
