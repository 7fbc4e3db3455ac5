#pragma once
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"

// A full-screen cover that fades the view out (to opaque) or back in. It
// runs on real time so that a paused game still fades, and hides its object
// when clear so that it never swallows taps.
class UIFader : public zx::Component {
public:
  enum class FADE { FadeIn = 0, FadeOut = 1 };

  zx::Ref<zx::Image> image;  // the cover; the image on this object when empty
  float alpha = 0;            // 0 clear, 1 opaque

  void Awake() override;
  void Fade(FADE type, float duration);
  void FadeOut(float duration) { Fade(FADE::FadeOut, duration); }
  void FadeIn(float duration) { Fade(FADE::FadeIn, duration); }

private:
  zx::Routine FadeRoutine(float from, float to, float duration);
  void SetAlpha(float value);
  void HideCover();
  zx::Image* Cover() const;
};
ZX_ENUM(UIFader::FADE, FadeIn, FadeOut)
