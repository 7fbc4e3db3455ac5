/*
 * Carries out a share as two records, a remembered text, an optional clipboard write and a toast.
 * The two hooks and the last text sit in one process-wide state, so a hook takes effect only for
 * shares made after it is set.
 */
#include "platform/share/ShareSheet.h"

#include "platform/core/Log.h"
#include "platform/core/Records.h"
#include "platform/sdk/Toast.h"

namespace zx {
namespace {
struct State {
  ShareSheet::ClipboardWriter clipboard;
  ShareSheet::ImageCheck imageCheck;
  std::optional<std::string> lastText;
};
State& Shared() {
  static State state;
  return state;
}
}  // namespace

bool ShareSheet::Share(const std::string& caption, const std::string& text, const std::string& image,
                       std::string& error) {
  State& state = Shared();
  // Checked before anything is recorded, so a refused picture leaves the records and LastText as
  // they were.
  if (!image.empty() && state.imageCheck && !state.imageCheck(image)) {
    error = "the picture \"" + image + "\" cannot be attached";
    return false;
  }
  Records::Add("share", "sheet");
  Records::Add("clipboard", text);
  state.lastText = text;
  if (state.clipboard && !state.clipboard(text))
    Log::Write("ShareSheet: the clipboard refused the text of \"" + caption + "\"");
  Toast::Show(kCopiedToast);
  return true;
}

std::optional<std::string> ShareSheet::LastText() { return Shared().lastText; }
void ShareSheet::SetClipboardWriter(ClipboardWriter writer) { Shared().clipboard = std::move(writer); }
void ShareSheet::SetImageCheck(ImageCheck check) { Shared().imageCheck = std::move(check); }

}  // namespace zx
