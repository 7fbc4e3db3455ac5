#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zx {

// A set of layers, one bit per layer number.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

// The named collision layers. The table is fixed; an object's layer is the
// number in GameObject::layer:
//   0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI",
//   8 "Player", 9 "Enemy", 10 "DestroyableObject", 11 "Environment".
// Other numbers up to 31 are valid layers without a name.
class Layers {
public:
  static constexpr int kCount = 32;

  // The layer's number, or -1 (logged) for a name that is not in the table.
  static int NameToLayer(std::string_view name);
  // The layer's name, or "" for an unnamed or invalid number.
  static std::string LayerToName(int layer);
  // The mask of one layer number; 0 for a number outside 0..31.
  static LayerMask Bit(int layer);
  static bool Contains(LayerMask mask, int layer) { return (mask & Bit(layer)) != 0; }
  // The mask of the named layers: Layers::Mask("Player", "Enemy"). Unknown
  // names are logged and left out.
  template <class... Names>
  static LayerMask Mask(const Names&... names) {
    return MaskOf({std::string_view(names)...});
  }
  static LayerMask MaskOf(std::initializer_list<std::string_view> names);
};

}  // namespace zx
