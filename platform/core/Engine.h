#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/core/Scheduler.h"
#include "platform/core/World.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Renderer.h"
#include "platform/time/Culture.h"
#include "platform/time/LocalClock.h"

namespace zx {

namespace detail {
std::size_t NextSystemKey();
// A small number of its own for each system type asked for.
template <class T>
std::size_t SystemKey() {
  static const std::size_t key = NextSystemKey();
  return key;
}
}  // namespace detail

struct EngineOptions {
  std::unique_ptr<PreferenceStore> prefs;  // memory store when null (and no openPrefs)
  // Opens the store once the engine's log runs, so that what opening reports
  // (a damaged file moved aside, a place that cannot be written) is part of
  // the run's log. Used instead of `prefs` when set.
  std::function<std::unique_ptr<PreferenceStore>()> openPrefs;
  std::optional<DateTime> clockStart;      // manual local clock from here; real clock when absent
  std::string culture;                     // empty: from the environment
  std::uint64_t seed = 0;
  bool echoLog = false;
  // The game runs inside its development tools (`--dev`): a few flows take
  // their development shortcuts (Application::isEditor).
  bool developmentMode = false;
  // The device's operating-system description (`--os`); empty: this machine's.
  std::string operatingSystem;
  int screenWidth = 1280;
  int screenHeight = 720;
  std::unique_ptr<Renderer> renderer;  // null renderer when null
};

// The running application: world, frame loop, clocks, preference store,
// culture, random source and subsystems. One engine runs at a time; game
// code reaches it through the static helpers (Time, Prefs, SceneManager, ...).
class Engine {
public:
  static constexpr double kHeadlessFrame = 1.0 / 60.0;

  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();

  // Opens the first scene, as the platform does at start.
  void Launch();
  // One frame of `realDelta` seconds of real time.
  void Frame(double realDelta = kHeadlessFrame);
  // Frames of 1/60 s covering `seconds` of real time.
  void Advance(double seconds);
  void SetFocus(bool hasFocus);
  bool HasFocus() const { return focus_; }
  // Ends the application: quit hooks, then the store is committed.
  void Quit();
  bool QuitRequested() const { return quit_; }

  // Scenes: loading takes effect between frames.
  void LoadScene(const std::string& name);
  const std::string& LoadedSceneName() const { return loadedScene_; }
  bool IsLoadPending() const { return pendingScene_.has_value(); }
  // Applies a pending load now, between frames (the driver's `load` needs the
  // scene in place before its next command).
  void ApplyPendingSceneLoad() { ApplySceneLoad(); }

  World& world() { return *world_; }
  Scheduler& scheduler() { return *scheduler_; }
  PreferenceStore& prefs() { return *prefs_; }
  LocalClock& clock() { return clock_; }
  const Culture& culture() const { return culture_; }
  std::mt19937_64& random() { return random_; }
  Renderer& renderer() { return *renderer_; }
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  bool developmentMode() const { return developmentMode_; }
  const std::string& operatingSystem() const { return operatingSystem_; }
  // For tests that turn development mode on for a scene already running.
  void SetDevelopmentMode(bool on) { developmentMode_ = on; }
  void SetScreenSize(int w, int h) { screenWidth_ = w, screenHeight_ = h; }

  template <class T>
  T& AddSystem(std::unique_ptr<T> system) {
    T& ref = *system;
    systems_.push_back(std::move(system));
    return ref;
  }
  // The first system that is a T. Found by a walk over the systems once per
  // type, then read from a table by the type's key (systems are only ever
  // added, so what was found stays first): physics queries and the game ask
  // for their systems many times a frame.
  template <class T>
  T* GetSystem() const {
    const std::size_t key = detail::SystemKey<T>();
    if (key < systemByKey_.size() && systemByKey_[key]) return static_cast<T*>(systemByKey_[key]);
    for (const auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) {
        if (systemByKey_.size() <= key) systemByKey_.resize(key + 1, nullptr);
        systemByKey_[key] = t;
        return t;
      }
    return nullptr;
  }

  // Commits the preference store when it has pending writes.
  void CommitPrefs();
  // Why a commit since the last call left writes unsaved (they stay pending
  // and the next commit tries again), or nothing when every commit was saved.
  // The driver turns it into an error instead of answering as usual.
  std::optional<std::string> TakeUnsavedPrefsReason();

private:
  void ApplySceneLoad();
  void ForEachSystem(void (FrameSystem::*hook)());

  std::unique_ptr<PreferenceStore> prefs_;
  LocalClock clock_;
  Culture culture_;
  std::mt19937_64 random_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<World> world_;
  std::unique_ptr<Scheduler> scheduler_;
  std::vector<std::unique_ptr<FrameSystem>> systems_;
  // What GetSystem found, by system key (null: not looked up, or not there yet).
  mutable std::vector<void*> systemByKey_;
  std::optional<std::string> pendingScene_;
  std::string loadedScene_;
  int screenWidth_, screenHeight_;
  std::optional<std::string> unsavedPrefsReason_;
  bool developmentMode_ = false;
  std::string operatingSystem_;
  bool focus_ = true;
  bool quit_ = false;
};

}  // namespace zx
