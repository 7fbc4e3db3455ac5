// Scene loading: replacement between frames, survivors, stale instances, reloads and unknown names.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Records.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneRegistry.h"
#include "tests/platform/core/HookProbe.h"
#include "tests/support/QuietOptions.h"

namespace zx {
namespace {

using coretest::HookProbe;
using coretest::HooksOf;
using Lines = std::vector<std::string>;

// Hooks of the probes the scene builders create (builders cannot capture).
Lines gSceneLog;

// The usual singleton of a scene: its static instance is set when it wakes.
class SceneKeeper : public Component {
public:
  // Static, so it outlives each scene and engine. Nothing here resets it on unload; being a Ref,
  // it reads as empty once the component it points to is destroyed.
  static inline Ref<SceneKeeper> instance;
  void Awake() override { instance = this; }
};

// The child hangs under the root, which gives it the path "ARoot/AChild" and makes it go when the
// root goes. SceneKeeper wakes with each build and takes over the static instance.
void BuildSceneA(World& world) {
  GameObject& root = world.CreateObject("ARoot");
  world.CreateObject("AChild", &root);
  root.AddComponent<SceneKeeper>();
  HookProbe& probe = root.AddComponent<HookProbe>("A", &gSceneLog);
  probe.setting = 11;  // after AddComponent: Awake must still see it
}

void BuildSceneB(World& world) { world.CreateObject("BRoot").AddComponent<HookProbe>("B", &gSceneLog); }

ZX_SCENE("CoreTestA", BuildSceneA);
ZX_SCENE("CoreTestB", BuildSceneB);

class CoreScenes : public ::testing::Test {
protected:
  // The log is global and engine_ is destroyed after the fixture's destructor body, so hooks run
  // by that teardown could still add lines. Clearing here as well keeps them out of the next test.
  CoreScenes() { gSceneLog.clear(); }
  ~CoreScenes() override { gSceneLog.clear(); }

  // A load is merely pending until a frame has run, so one frame is needed before the new scene
  // can be looked at.
  void LoadAndFrame(const std::string& name) {
    SceneManager::LoadScene(name);
    engine_.Frame();
  }
  World& world() { return engine_.world(); }

  Engine engine_{testsupport::QuietOptions()};
};

TEST_F(CoreScenes, ALoadTakesEffectBetweenFramesAndReplacesTheSceneObjects) {
  SceneManager::LoadScene("CoreTestA");
  EXPECT_TRUE(engine_.IsLoadPending());
  EXPECT_EQ(world().Find("ARoot"), nullptr);
  engine_.Frame();
  ASSERT_NE(world().Find("ARoot"), nullptr);
  EXPECT_EQ(SceneManager::LoadedSceneName(), "CoreTestA");
  HookProbe* a = world().Find("ARoot")->GetComponent<HookProbe>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->settingSeenInAwake, 11) << "the builder runs in a batch";
  // The raw pointer must not be used after the next load, which destroys its component. The Refs
  // are what can still be asked afterwards.
  const Ref<HookProbe> aRef(a);
  const ObjectRef aChild(world().Find("ARoot/AChild"));
  ASSERT_TRUE(aChild);

  SceneManager::LoadScene("CoreTestB");
  engine_.Frame();
  EXPECT_EQ(HooksOf(gSceneLog, "A"), (Lines{"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate",
                                           "OnDisable", "OnDestroy"}))
      << "the old scene runs its frame in full before it goes";
  EXPECT_FALSE(aRef);
  EXPECT_FALSE(aChild);
  EXPECT_EQ(world().Find("ARoot"), nullptr);
  EXPECT_NE(world().Find("BRoot"), nullptr);
  EXPECT_EQ(SceneManager::LoadedSceneName(), "CoreTestB");
}

TEST_F(CoreScenes, PersistentRootsAndTheirChildrenSurviveLoads) {
  LoadAndFrame("CoreTestA");
  GameObject& keep = world().CreateObject("Keep");
  GameObject& keepChild = world().CreateObject("KeepChild", &keep);
  HookProbe& keptProbe = keepChild.AddComponent<HookProbe>("Kept", &gSceneLog);
  world().DontDestroyOnLoad(keepChild);  // marks its root
  // Made by the test and not by a scene builder, yet it goes with the next load because it was not
  // marked persistent.
  const ObjectRef transient(world().CreateObject("MadeAtRunTime"));

  LoadAndFrame("CoreTestB");
  LoadAndFrame("CoreTestA");
  EXPECT_EQ(world().Find("Keep"), &keep);
  EXPECT_EQ(world().Find("Keep/KeepChild"), &keepChild);
  EXPECT_TRUE(world().IsPersistent(keepChild));
  EXPECT_EQ(keptProbe.Count("OnDisable"), 0);
  // One Update for each of the two loads that follow, so the kept object neither misses a frame
  // nor restarts.
  EXPECT_EQ(keptProbe.Count("Update"), 2);
  EXPECT_FALSE(transient);
}

TEST_F(CoreScenes, AStaticInstanceIntoTheUnloadedSceneReadsAsAbsent) {
  LoadAndFrame("CoreTestA");
  ASSERT_TRUE(SceneKeeper::instance);
  EXPECT_EQ(&SceneKeeper::instance->gameObject(), world().Find("ARoot"));
  LoadAndFrame("CoreTestB");
  EXPECT_FALSE(SceneKeeper::instance);
  EXPECT_EQ(SceneKeeper::instance.get(), nullptr);
}

TEST_F(CoreScenes, ReloadingBuildsTheLoadedSceneAfresh) {
  LoadAndFrame("CoreTestA");
  // A copy, so it goes on referring to the old keeper while the static is set anew by the reload.
  const Ref<SceneKeeper> first = SceneKeeper::instance;
  SceneManager::ReloadScene();
  engine_.Frame();
  EXPECT_FALSE(first);
  ASSERT_TRUE(SceneKeeper::instance);
  EXPECT_FALSE(SceneKeeper::instance == first);
  // One root means that the old scene was removed before or while the new one was built, not added
  // to.
  EXPECT_EQ(world().FindAll("ARoot").size(), 1u);
  // One record for the load and one for the reload.
  EXPECT_EQ(Records::Count("scene", "CoreTestA"), 2);
  EXPECT_EQ(SceneManager::LoadedSceneName(), "CoreTestA");
}

TEST_F(CoreScenes, AnUnknownSceneIsLoggedAndTheCurrentOneKept) {
  LoadAndFrame("CoreTestA");
  const Ref<SceneKeeper> keeper = SceneKeeper::instance;
  LoadAndFrame("CoreTestNoSuchScene");
  EXPECT_FALSE(engine_.IsLoadPending());
  EXPECT_EQ(SceneManager::LoadedSceneName(), "CoreTestA");
  EXPECT_TRUE(keeper);
  // Looks for the scene's name alone, so the message may be reworded freely as long as it names
  // what was asked for.
  const auto& entries = Log::Entries();
  EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const Log::Entry& e) {
    return e.text.find("CoreTestNoSuchScene") != std::string::npos;
  }));
  // A further frame shows that the refused load does not take effect late.
  engine_.Frame();
  EXPECT_TRUE(keeper) << "and it keeps running";
}

}  // namespace
}  // namespace zx
