/*
 * Turns queued key and button events into per-frame sets that the getters look up in one shared
 * static state. BeginFrame has to run once a frame before the getters are read: it empties the
 * last frame's edges, then applies the queue in order. Axis sources and held buttons change at
 * once, without waiting for it.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace zx {

Input::State& Input::S() {
  static State state;
  return state;
}

bool Input::GetKey(const std::string& key) { return S().held.count(key) > 0; }
bool Input::GetKeyDown(const std::string& key) { return S().down.count(key) > 0; }
bool Input::GetKeyUp(const std::string& key) { return S().up.count(key) > 0; }
bool Input::AnyKeyDown() { return !S().down.empty(); }

void Input::SetAxisSource(const std::string& source, const std::string& axis, float value) {
  S().axisSources[axis][source] = std::clamp(value, -1.0f, 1.0f);
}

// Held keys give -1, 0 or 1, and opposite keys cancel to 0. A source replaces that only with a
// strictly larger size: with no key, -0.4 beats 0, while a held "d" keeps 1.
float Input::GetAxisRaw(const std::string& axis) {
  float v = 0;
  if (axis == "Horizontal") v = (GetKey("right") || GetKey("d") ? 1.0f : 0.0f) - (GetKey("left") || GetKey("a") ? 1.0f : 0.0f);
  if (axis == "Vertical") v = (GetKey("up") || GetKey("w") ? 1.0f : 0.0f) - (GetKey("down") || GetKey("s") ? 1.0f : 0.0f);
  auto it = S().axisSources.find(axis);
  if (it != S().axisSources.end())
    for (const auto& [source, value] : it->second)
      if (std::abs(value) > std::abs(v)) v = value;
  return v;
}

float Input::GetAxis(const std::string& axis) { return GetAxisRaw(axis); }

bool Input::GetButton(const std::string& button) { return S().buttonsHeld.count(button) > 0; }
bool Input::GetButtonDown(const std::string& button) { return S().buttonsDown.count(button) > 0; }

void Input::SetButton(const std::string& button, bool down) {
  if (down) {
    // A release before the next BeginFrame leaves the queued press, so a short tap still shows as
    // down.
    if (!S().buttonsHeld.count(button)) S().buttonsQueuedDown.insert(button);
    S().buttonsHeld.insert(button);
  } else {
    S().buttonsHeld.erase(button);
  }
}

void Input::QueueKeyDown(const std::string& key) { S().queue.push_back({key, true, 0}); }
void Input::QueueKeyUp(const std::string& key) { S().queue.push_back({key, false, 0}); }
void Input::QueueKeyPress(const std::string& key) {
  S().queue.push_back({key, true, 0});
  S().queue.push_back({key, false, 1});
}

void Input::BeginFrame() {
  State& s = S();
  s.down.clear();
  s.up.clear();
  s.buttonsDown.swap(s.buttonsQueuedDown);
  s.buttonsQueuedDown.clear();
  std::vector<Event> later;
  for (Event& e : s.queue) {
    // A delay of 1 lets this frame pass and applies the event at the next BeginFrame.
    if (e.delayFrames > 0) {
      --e.delayFrames;
      later.push_back(e);
      continue;
    }
    if (e.down) {
      if (!s.held.count(e.key)) s.down.insert(e.key);
      s.held.insert(e.key);
    } else {
      if (s.held.count(e.key)) s.up.insert(e.key);
      s.held.erase(e.key);
    }
  }
  s.queue.swap(later);
}

void Input::Reset() { S() = State{}; }

}  // namespace zx
