#pragma once
#include <string>

namespace zx {

// How a driver command names a component: "CLASS" (the class's instance or
// its only live component), "OBJECT:CLASS" (on the object with that name or
// path) or "#TAG:CLASS" (on the first active object with that tag).
struct ComponentAddress {
  std::string text;
  std::string className;
  std::string objectPath;  // set for OBJECT:CLASS
  std::string tag;         // set for #TAG:CLASS

  // Class names hold no ':', so the last one separates the class; object
  // names may then hold any text.
  static ComponentAddress Parse(const std::string& text);
  bool NamesObject() const { return !objectPath.empty(); }
  bool NamesTag() const { return !tag.empty(); }
};

}  // namespace zx
