#include "config/GameConfig.h"

#include <array>
#include <string_view>

#include "platform/core/Application.h"
#include "platform/physics/Layers.h"

namespace {
struct NamedLayer {
  int layer;
  std::string_view name;
};

// The streets' floors and walls: what bodies stand on.
constexpr int kEnvironmentLayer = 11;

// Numbers 3, 6, 7 and 12..31 stay unnamed: valid layers that nothing uses.
constexpr std::array<NamedLayer, 9> kLayers{{
    {0, "Default"},
    {1, "TransparentFX"},
    {2, "Ignore Raycast"},
    {4, "Water"},
    {5, "UI"},
    {8, "Player"},
    {9, "Enemy"},
    {10, "DestroyableObject"},
    {kEnvironmentLayer, "Environment"},
}};
}  // namespace

void GameConfig::Register() {
  zx::Application::SetIdentity({kIdentifier, kVersion, kPlatform, "Zentharox"});
  for (const NamedLayer& l : kLayers) zx::Layers::Define(l.layer, l.name);
  zx::Layers::SetGroundLayers(zx::Layers::Bit(kEnvironmentLayer));
}

// Before main, like the classes and scenes registering themselves: every
// engine, the executable's or a test's, starts with the game's configuration.
[[maybe_unused]] static const bool zxGameConfigRegistered = (GameConfig::Register(), true);
