#pragma once
#include <string>

#include "platform/core/Component.h"

namespace zx {
class Image;
}

// Holds one picture of the promo panels while it downloads: a copy of the
// panel's holder template, keeping the template's picture (if any) until a
// download replaces it. `picture` is a resource name an Image can show.
class PictureHolder : public zx::Component {
public:
  std::string picture;

  bool TakesFrameHooks() const override { return false; }
  bool HasPicture() const { return !picture.empty(); }

  // Puts a picture (by name) into an image slot, shown untinted; an empty
  // name empties the slot, which then shows its own colour.
  static void ShowIn(zx::Image* slot, const std::string& picture);
  // Makes a tap on the slot open `url`: the slot's button (added with the
  // first handler, so a slot with nothing to open takes no taps) gets one
  // more handler; `replace` drops the ones added before.
  static void TapOpens(zx::Image* slot, const std::string& url, bool replace = false);
  // A copy of `holderTemplate` under the same parent; null without a template.
  static PictureHolder* CopyOf(PictureHolder* holderTemplate, const std::string& name);
};
