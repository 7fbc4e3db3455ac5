#pragma once
#include <functional>
#include <optional>
#include <string>

namespace zx {

// The platform share sheet, as a sandbox: the text is put on the clipboard
// (SDL's, in a played window) and a toast says so, for the player to paste
// into any app. Each share is a "share" record ("sheet") and the text the
// "clipboard" record.
class ShareSheet {
public:
  static constexpr const char* kCopiedToast = "Invitation copied: paste it to your friends";

  using ClipboardWriter = std::function<bool(const std::string& text)>;
  using ImageCheck = std::function<bool(const std::string& image)>;

  // Opens the sheet with `caption`, `text` and, when not empty, `image`
  // attached. False, with `error`, when the image cannot be attached; the
  // sheet is then not shown.
  static bool Share(const std::string& caption, const std::string& text, const std::string& image,
                    std::string& error);
  // The text of the last share of this process, if any.
  static std::optional<std::string> LastText();

  // Installed by the played window; headless runs keep the text in LastText only.
  static void SetClipboardWriter(ClipboardWriter writer);
  // Whether a picture can be attached; without a check every named one can.
  static void SetImageCheck(ImageCheck check);
};

}  // namespace zx
