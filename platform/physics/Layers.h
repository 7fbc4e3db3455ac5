#pragma once
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zx {

// A set of layers, one bit per layer number.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

// Collision layers by name. An object's layer is the number in
// GameObject::layer (0 unless set); the numbers 0..31 are all valid layers.
// The engine names none of them: the game names its layers once at start
// (Define), and says which of them bodies stand on (SetGroundLayers).
class Layers {
public:
  static constexpr int kCount = 32;

  // Names a layer number. False (logged) for a number outside 0..31, an empty
  // name, or a name or number that already has another partner.
  static bool Define(int layer, std::string_view name);
  // The layer's number, or -1 (logged) for a name that is not defined.
  static int NameToLayer(std::string_view name);
  // The layer's name, or "" for an unnamed or invalid number.
  static std::string LayerToName(int layer);
  // The mask of one layer number; 0 for a number outside 0..31.
  static constexpr LayerMask Bit(int layer) { return layer >= 0 && layer < kCount ? LayerMask{1} << layer : 0; }
  static constexpr bool Contains(LayerMask mask, int layer) { return (mask & Bit(layer)) != 0; }
  // Calls `visit(layer)` for each layer in the mask, lowest number first.
  template <class Visit>
  static void ForEachIn(LayerMask mask, Visit visit) {
    for (; mask != 0; mask &= mask - 1) visit(std::countr_zero(mask));
  }
  // The mask of the named layers: Layers::Mask("Player", "Enemy"). Unknown
  // names are logged and left out.
  template <class... Names>
  static LayerMask Mask(const Names&... names) {
    return MaskOf({std::string_view(names)...});
  }
  static LayerMask MaskOf(std::initializer_list<std::string_view> names);

  // The layers a new physics system lets bodies stand on (none until set).
  static LayerMask GroundLayers();
  static void SetGroundLayers(LayerMask mask);
};

}  // namespace zx
