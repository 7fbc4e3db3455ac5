#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Ids.h"
#include "platform/core/Math.h"

namespace zx {

class GameObject;

// The sheets that the SDK stand-ins draw over the game, as a phone's system
// sheets cover the app: a dimmed screen, a card with a title, lines of text
// and buttons. A sheet survives scene loads and stays until it is closed.
// Its buttons are pressed like any other (`press NAME` in the driver).
class ServiceSheet {
public:
  static constexpr int kSortOrder = 1000;  // above every game canvas

  struct Line {
    std::string text;
    Color color{0.16f, 0.17f, 0.2f, 1};
    bool bold = false;
  };
  struct Action {
    std::string objectName;
    std::string caption;
    Color color;
    std::function<void()> onClick;
  };

  // Opens a sheet as the root object `name` (closing one of that name first).
  static GameObject* Open(const std::string& name, const std::string& title, const std::vector<Line>& lines,
                          const std::vector<Action>& actions);
  static void Close(const std::string& name);
  static bool IsOpen(const std::string& name);
};

}  // namespace zx
