/*
 * Keeps one process-wide table of layer names and the ground mask. Define fills it, and the
 * lookups search it by name or index it by number. An unknown name becomes -1, which Bit turns
 * into an empty mask.
 */
#include "platform/physics/Layers.h"

#include <array>

#include "platform/core/ClassDB.h"
#include "platform/core/Log.h"

namespace zx {
namespace {
struct LayerTable {
  std::array<std::string, Layers::kCount> names;
  LayerMask ground = 0;
};

// Filled by the game from its static initializers, so built on first use.
LayerTable& Table() {
  static LayerTable table;
  return table;
}

int Find(std::string_view name) {
  const auto& names = Table().names;
  for (int layer = 0; layer < Layers::kCount; ++layer)
    if (names[layer] == name) return layer;
  return -1;
}
}  // namespace

bool Layers::Define(int layer, std::string_view name) {
  const std::string shown = "Layer " + std::to_string(layer) + " \"" + std::string(name) + "\"";
  if (layer < 0 || layer >= kCount || name.empty()) {
    Log::Write(shown + " cannot be defined: layers are 0 to 31 and need a name");
    return false;
  }
  std::string& slot = Table().names[layer];
  const int named = Find(name);
  // Repeating a definition succeeds, so this comes before the check for taken names: Define(3,
  // "A") twice returns true, while Define(4, "A") after it fails.
  if (slot == name) return true;
  if (!slot.empty() || named >= 0) {
    Log::Write(shown + " cannot be defined: the layer or the name is taken");
    return false;
  }
  slot = name;
  return true;
}

int Layers::NameToLayer(std::string_view name) {
  // Unnamed slots hold empty strings, so searching for an empty name would return the first
  // unnamed layer.
  const int layer = name.empty() ? -1 : Find(name);
  if (layer < 0) Log::Write("Layer " + std::string(name) + " is not defined");
  return layer;
}

std::string Layers::LayerToName(int layer) { return layer >= 0 && layer < kCount ? Table().names[layer] : ""; }

LayerMask Layers::MaskOf(std::initializer_list<std::string_view> names) {
  LayerMask mask = 0;
  // Names on layers 3 and 5 give 8 | 32 = 40; an undefined name adds 0.
  for (std::string_view name : names) mask |= Bit(NameToLayer(name));
  return mask;
}

LayerMask Layers::GroundLayers() { return Table().ground; }

void Layers::SetGroundLayers(LayerMask mask) { Table().ground = mask; }

ZX_REGISTER(Layers) {
  c.method("NameToLayer", +[](const std::string& name) { return Layers::NameToLayer(name); });
  ZX_METHOD(Layers, LayerToName);
}

}  // namespace zx
