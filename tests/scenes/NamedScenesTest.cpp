/*
 * Loads each scene the game opens by name into an engine of its own, runs one frame, and checks
 * that it brings a canvas and text but no ads object. Scenes are loaded directly rather than
 * through Launch, so no first scene has run before them.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "services/JAllCalls.h"

namespace {

struct NamedScene {
  const char* name;
};
// The scenes the game loads by name.
const NamedScene kScenes[] = {{"SignInPage"}, {"Menu"}, {"InGame"}, {"Game"}};

TEST(NamedScenes, EachLoadsWithAnInterface) {
  for (const NamedScene& scene : kScenes) {
    // A failed assertion ends the whole test, so the scenes listed after an unregistered one go
    // unchecked.
    ASSERT_NE(zx::SceneRegistry::Find(scene.name), nullptr) << scene.name;
    zx::Engine engine;
    engine.LoadScene(scene.name);
    engine.Frame();
    ASSERT_EQ(engine.LoadedSceneName(), scene.name);
    EXPECT_NE(engine.world().FindObjectOfType<zx::Canvas>(), nullptr) << scene.name;
    EXPECT_FALSE(engine.world().FindObjectsOfType<zx::Text>().empty()) << scene.name;
  }
}

TEST(NamedScenes, NoneCreatesTheAdsObjects) {
  // The first scene's ads object is the only one for the whole run.
  for (const NamedScene& scene : kScenes) {
    zx::Engine engine;
    engine.LoadScene(scene.name);
    engine.Frame();
    EXPECT_EQ(engine.world().FindObjectOfType<JAllCalls>(true), nullptr) << scene.name;
    EXPECT_FALSE(JAllCalls::instance) << scene.name;
  }
}

}  // namespace
