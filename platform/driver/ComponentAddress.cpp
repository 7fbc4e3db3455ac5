/*
 * Splits the text of a component address at its last colon; ":Foo", with nothing before the colon,
 * stays whole as a class name.
 */
#include "platform/driver/ComponentAddress.h"

namespace zx {

ComponentAddress ComponentAddress::Parse(const std::string& text) {
  ComponentAddress address;
  address.text = text;
  const std::size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) {
    address.className = text;
    return address;
  }
  address.className = text.substr(colon + 1);
  const std::string where = text.substr(0, colon);
  // A lone "#" carries no tag and is kept as an object path.
  if (where.size() > 1 && where[0] == '#')
    address.tag = where.substr(1);
  else
    address.objectPath = where;
  return address;
}

}  // namespace zx
