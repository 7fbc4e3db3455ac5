/*
 * Plays a level by sending text commands and reading the JSON replies. Each step looks up the
 * active enemies, picks the nearest, then walks, turns or punches, and finally advances the game;
 * play repeats this until the level is complete or time runs out. Movement keys stay held between
 * steps, and their remembered state keeps repeated key commands from being sent.
 */
#include "tests/scenes/LevelBot.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <vector>

namespace scenetest {
namespace {
constexpr float kStrikeReachX = 1.0f;
constexpr float kStrikeReachZ = 0.5f;

// Parsing without exceptions turns a malformed reply into null, which the callers read as no
// enemies, no position or not complete.
nlohmann::json Parse(const std::string& reply) {
  nlohmann::json j = nlohmann::json::parse(reply, nullptr, false);
  return j.is_discarded() ? nlohmann::json() : j;
}
}  // namespace

// A missing object is put infinitely far away, so it never beats the best distance in Step.
zx::Vec3 LevelBot::Position(const std::string& address) {
  const nlohmann::json p = Parse(run_("get " + address + ":Transform position"));
  if (!p.is_array() || p.size() != 3) return {std::numeric_limits<float>::infinity(), 0, 0};
  return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
}

// Any name other than left, right or up is taken as down, so pass only these four.
void LevelBot::Hold(const std::string& key, bool held) {
  bool& state = key == "left" ? left_ : key == "right" ? right_ : key == "up" ? up_ : down_;
  if (state == held) return;
  state = held;
  run_(std::string("key ") + (held ? "down " : "up ") + key);
}

void LevelBot::ReleaseAll() {
  for (const char* key : {"left", "right", "up", "down"}) Hold(key, false);
}

bool LevelBot::LevelComplete() { return Parse(run_("get EnemyWaveSystem levelComplete")) == true; }

void LevelBot::Step(double step) {
  const nlohmann::json names = Parse(run_("call EnemyManager ActiveEnemyNames"));
  const zx::Vec3 hero = Position("#Player");
  std::string nearest;
  zx::Vec3 target{};
  float best = std::numeric_limits<float>::infinity();
  if (names.is_array())
    for (const auto& name : names) {
      const zx::Vec3 at = Position(name.get<std::string>());
      const float d = std::fabs(at.x - hero.x) + std::fabs(at.z - hero.z);
      if (d < best) best = d, nearest = name.get<std::string>(), target = at;
    }
  if (nearest.empty()) {
    // Nobody about: walk on along the street (to the right of the screen).
    Hold("left", false);
    Hold("up", false);
    Hold("down", false);
    Hold("right", true);
  } else {
    const float dx = target.x - hero.x;
    const float dz = target.z - hero.z;
    // The world x axis points to the left of the screen.
    const std::string towards = dx > 0 ? "left" : "right";
    // With dx 0.6 and dz 0.8 the depth is out of reach: 0.6 is under 0.7, so no sideways key is
    // held, and 0.8 is over 0.25, so down is.
    if (std::fabs(dx) > kStrikeReachX || std::fabs(dz) > kStrikeReachZ) {
      Hold(towards, std::fabs(dx) > kStrikeReachX * 0.7f);
      Hold(towards == "left" ? "right" : "left", false);
      Hold("up", dz < -kStrikeReachZ * 0.5f);
      Hold("down", dz > kStrikeReachZ * 0.5f);
    } else {
      ReleaseAll();
      const nlohmann::json facing = Parse(run_("get #Player:PlayerCombat currentDirection"));
      const bool facesTarget = (dx > 0 && facing == "Left") || (dx <= 0 && facing == "Right");
      if (!facesTarget) run_("key press " + towards);
      run_("key press z");
    }
  }
  run_("advance " + std::to_string(step));
  elapsed_ += step;
}

// elapsed_ carries over between calls, so limit counts all the time this bot has played.
bool LevelBot::Play(double limit, double step) {
  while (elapsed_ < limit) {
    if (LevelComplete()) return true;
    Step(step);
  }
  // The last step may have completed the level just as the time ran out.
  return LevelComplete();
}

}  // namespace scenetest
