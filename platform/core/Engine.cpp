#include "platform/core/Engine.h"

#include <atomic>
#include <utility>

#include "platform/audio/AudioListener.h"

#include "platform/core/Log.h"
#include "platform/core/Records.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/render/RenderSettings.h"

namespace zx {
namespace {
Engine* gEngine = nullptr;
}

Engine::Engine(EngineOptions options)
    : prefs_(std::move(options.prefs)),
      clock_(options.clockStart ? LocalClock(*options.clockStart) : LocalClock()),
      culture_(options.culture.empty() ? Culture::FromEnvironment() : Culture(options.culture)),
      random_(options.seed),
      renderer_(options.renderer ? std::move(options.renderer) : std::make_unique<NullRenderer>()),
      screenWidth_(options.screenWidth),
      screenHeight_(options.screenHeight),
      developmentMode_(options.developmentMode),
      operatingSystem_(std::move(options.operatingSystem)) {
  gEngine = this;
  Time::Reset();
  Input::Reset();
  Records::Clear();
  Log::Clear();
  AudioListener::volume = 1;  // a new run of the application starts at full volume
  RenderSettings::Reset();
  Log::SetEcho(options.echoLog);
  Log::SetClock([] { return Time::timeExact(); });
  // After the log was reset: the store says at once when its file was damaged or cannot be written.
  if (options.openPrefs) prefs_ = options.openPrefs();
  if (!prefs_) prefs_ = std::make_unique<MemoryPreferenceStore>();
  world_ = std::make_unique<World>();
  scheduler_ = std::make_unique<Scheduler>(*world_);
  world_->SetComponentDestroyedHook([this](ComponentId id) {
    if (scheduler_) scheduler_->OnComponentDestroyed(id);
  });
}

Engine::~Engine() {
  ForEachSystem(&FrameSystem::OnSceneUnloading);
  world_.reset();  // OnDestroy hooks may still reach systems and the scheduler
  scheduler_.reset();
  systemByKey_.clear();
  systems_.clear();
  CommitPrefs();
  Log::SetClock(nullptr);
  Log::SetEcho(false);
  if (gEngine == this) gEngine = nullptr;
}

Engine* Engine::Current() { return gEngine; }

std::size_t detail::NextSystemKey() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

void Engine::Launch() {
  const std::string& first = SceneRegistry::FirstScene();
  if (first.empty()) {
    Log::Write("No first scene is registered");
    return;
  }
  pendingScene_ = first;
  ApplySceneLoad();
}

void Engine::LoadScene(const std::string& name) { pendingScene_ = name; }

void Engine::ApplySceneLoad() {
  if (!pendingScene_) return;
  const std::string name = *pendingScene_;
  pendingScene_.reset();
  const SceneRegistry::Builder* builder = SceneRegistry::Find(name);
  if (!builder) {
    Log::Write("Scene " + name + " is not in the build");
    return;
  }
  ForEachSystem(&FrameSystem::OnSceneUnloading);
  world_->UnloadScene();
  RenderSettings::Reset();  // each scene sets up its own sky, ambient light and fog
  loadedScene_ = name;
  Records::Add("scene", name);
  {
    World::Batch batch(*world_);
    (*builder)(*world_);
  }
}

void Engine::Frame(double realDelta) {
  Time::BeginFrame(realDelta);
  clock_.Advance(realDelta);
  Input::BeginFrame();
  if (!renderer_->PumpEvents()) Quit();

  world_->RunStarts();
  while (Time::BeginPhysicsStep()) {
    world_->RunFixedUpdate();
    ForEachSystem(&FrameSystem::OnPhysicsStep);
    scheduler_->RunPhysicsStepWaits();
    Time::EndPhysicsStep();
  }
  world_->RunStarts();
  world_->RunUpdate();
  scheduler_->RunInvokes();
  scheduler_->RunFrameWaits();
  ForEachSystem(&FrameSystem::OnUpdate);
  world_->RunLateUpdate();
  ForEachSystem(&FrameSystem::OnLateUpdate);

  // Structural changes happen between frames, never during a walk.
  world_->ApplyDestroys();
  ApplySceneLoad();
  renderer_->Render(*world_);
  CommitPrefs();
}

void Engine::ForEachSystem(void (FrameSystem::*hook)()) {
  // By index over the count at the start: game code called from a system may
  // add another system (the first tween, the first collider), which lands at
  // the end and runs from the next phase on.
  const std::size_t count = systems_.size();
  for (std::size_t i = 0; i < count; ++i) (systems_[i].get()->*hook)();
}

void Engine::Advance(double seconds) {
  const auto frames = static_cast<long long>(seconds / kHeadlessFrame + 0.5);
  for (long long i = 0; i < frames && !quit_; ++i) Frame(kHeadlessFrame);
}

void Engine::SetFocus(bool hasFocus) {
  focus_ = hasFocus;
  world_->BroadcastFocus(hasFocus);
  if (!hasFocus) CommitPrefs();
}

void Engine::Quit() {
  if (quit_) return;
  quit_ = true;
  world_->BroadcastQuit();
  CommitPrefs();
}

void Engine::CommitPrefs() {
  if (!prefs_ || !prefs_->HasPendingWrites()) return;
  // A store that runs from memory drops its writes (it said why when it
  // opened); only writes still pending after the commit were not saved.
  if (!prefs_->Commit() && prefs_->HasPendingWrites()) unsavedPrefsReason_ = prefs_->LastCommitError();
}

std::optional<std::string> Engine::TakeUnsavedPrefsReason() { return std::exchange(unsavedPrefsReason_, std::nullopt); }

}  // namespace zx
