#include "platform/physics/Layers.h"

#include <array>

#include "platform/core/ClassDB.h"
#include "platform/core/Log.h"

namespace zx {
namespace {
struct NamedLayer {
  std::string_view name;
  int layer;
};
constexpr std::array<NamedLayer, 9> kNamedLayers{{
    {"Default", 0},
    {"TransparentFX", 1},
    {"Ignore Raycast", 2},
    {"Water", 4},
    {"UI", 5},
    {"Player", 8},
    {"Enemy", 9},
    {"DestroyableObject", 10},
    {"Environment", 11},
}};
}  // namespace

int Layers::NameToLayer(std::string_view name) {
  for (const NamedLayer& l : kNamedLayers)
    if (l.name == name) return l.layer;
  Log::Write("Layer " + std::string(name) + " is not defined");
  return -1;
}

std::string Layers::LayerToName(int layer) {
  for (const NamedLayer& l : kNamedLayers)
    if (l.layer == layer) return std::string(l.name);
  return "";
}

LayerMask Layers::Bit(int layer) { return layer >= 0 && layer < kCount ? LayerMask{1} << layer : 0; }

LayerMask Layers::MaskOf(std::initializer_list<std::string_view> names) {
  LayerMask mask = 0;
  for (std::string_view name : names) mask |= Bit(NameToLayer(name));
  return mask;
}

ZX_REGISTER(Layers) {
  c.method("NameToLayer", +[](const std::string& name) { return Layers::NameToLayer(name); });
  ZX_METHOD(Layers, LayerToName);
}

}  // namespace zx
