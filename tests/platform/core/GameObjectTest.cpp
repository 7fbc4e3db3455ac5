// An object's activeInHierarchy() and its transform's parent are kept, not
// looked up: they must agree with the object's own and its parents' state
// after every change that can move them.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/core/Engine.h"
#include "tests/support/QuietOptions.h"

namespace zx {
namespace {

bool ActiveUpTheParents(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (!o->activeSelf()) return false;
  return true;
}

TEST(CoreGameObject, ActiveInHierarchyAndTheParentTransformFollowSetActiveReparentingAndNewChildren) {
  Engine engine(testsupport::QuietOptions());
  World& world = engine.world();
  std::vector<GameObject*> objects{&world.CreateObject("Root")};
  std::mt19937 random(7);
  const auto pick = [&] { return objects[random() % objects.size()]; };
  for (int step = 0; step < 400; ++step) {
    switch (random() % 3) {
      case 0:
        pick()->SetActive(random() % 2 == 0);
        break;
      case 1: {
        GameObject* parent = random() % 4 == 0 ? nullptr : pick();
        pick()->SetParent(parent);  // refused when it would make a cycle
        break;
      }
      default:
        if (objects.size() < 24) objects.push_back(&world.CreateObject("Child", pick()));
        break;
    }
    for (const GameObject* o : objects) {
      ASSERT_EQ(o->activeInHierarchy(), ActiveUpTheParents(*o)) << "step " << step << ", " << o->Path();
      ASSERT_EQ(o->transform().parent(), o->parent() ? &o->parent()->transform() : nullptr) << "step " << step;
    }
  }
}

// Reads a child's flag from inside the parent's hooks.
class ChildWatcher : public Component {
public:
  GameObject* child = nullptr;
  std::vector<bool> seenOnDisable;
  std::vector<bool> seenOnEnable;
  void OnDisable() override {
    if (child) seenOnDisable.push_back(child->activeInHierarchy());
  }
  void OnEnable() override {
    if (child) seenOnEnable.push_back(child->activeInHierarchy());
  }
};

TEST(CoreGameObject, HooksRunAfterTheWholeSubtreeHasItsNewFlag) {
  Engine engine(testsupport::QuietOptions());
  GameObject& parent = engine.world().CreateObject("Parent");
  GameObject& child = engine.world().CreateObject("Child", &parent);
  auto& watcher = parent.AddComponent<ChildWatcher>();
  watcher.child = &child;
  parent.SetActive(false);
  parent.SetActive(true);
  EXPECT_EQ(watcher.seenOnDisable, std::vector<bool>{false});
  EXPECT_EQ(watcher.seenOnEnable, std::vector<bool>{true});
  watcher.child = nullptr;  // the child may go first at teardown
}

TEST(CoreGameObject, AComponentsTransformIsItsObjectsTransform) {
  Engine engine(testsupport::QuietOptions());
  GameObject& object = engine.world().CreateObject("Object");
  auto& watcher = object.AddComponent<ChildWatcher>();
  EXPECT_EQ(&watcher.transform(), &object.transform());
  EXPECT_EQ(&object.transform().transform(), &object.transform());
}

}  // namespace
}  // namespace zx
