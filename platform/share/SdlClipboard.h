#pragma once

namespace zx {

// Puts shared texts on SDL's clipboard, for a played window only.
class SdlClipboard {
public:
  static void Install();
};

}  // namespace zx
