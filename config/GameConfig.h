#pragma once

// What the engine is told about this game before anything runs: who the
// application is and how its collision layers are named. The engine holds
// only the mechanisms (zx::Application, zx::Layers); the values live here.
class GameConfig {
public:
  GameConfig() = delete;

  static constexpr const char* kIdentifier = "com.zentharox.beatemup";
  static constexpr const char* kVersion = "1.0.0";
  static constexpr const char* kPlatform = "Android";

  // Hands the identity, the layer names and the ground layers to the engine.
  // Runs from a static initializer; running it again changes nothing.
  static void Register();
};
