#pragma once
#include <functional>
#include <string>

#include "platform/core/Math.h"

namespace scenetest {

// A simple player for a level, through the driver's commands only: it walks
// to the nearest enemy, turns to it and punches; with no enemy about it
// walks on to the right. `run` answers one driver command line.
class LevelBot {
public:
  using Runner = std::function<std::string(const std::string&)>;

  explicit LevelBot(Runner run) : run_(std::move(run)) {}

  // Plays in steps of `step` seconds of game time until the level is
  // complete or `limit` seconds have passed; true when it was completed.
  bool Play(double limit, double step = 0.1);
  // One decision and `step` seconds of play.
  void Step(double step);
  bool LevelComplete();
  double elapsed() const { return elapsed_; }

private:
  zx::Vec3 Position(const std::string& address);
  void Hold(const std::string& key, bool held);
  void ReleaseAll();

  Runner run_;
  double elapsed_ = 0;
  bool left_ = false, right_ = false, up_ = false, down_ = false;
};

}  // namespace scenetest
