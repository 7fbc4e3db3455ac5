// Trigger contacts: when and in which order they are reported, what the
// receivers see, which pairs count, and objects that leave by deactivation,
// destruction or scene unload.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/tween/Tween.h"
#include "tests/platform/physics/PhysicsScene.h"

namespace zx {
namespace {

using Lines = std::vector<std::string>;

// Writes "LABEL enter OTHER/TAG" and "LABEL exit OTHER/TAG" for each contact
// it is told about, then runs the test's action, if any.
class ContactProbe : public Component {
public:
  ContactProbe(std::string label, Lines* log) : label_(std::move(label)), log_(log) {}
  std::function<void(Collider&)> onEnter, onExit;

  void OnTriggerEnter(Collider& other) override {
    Note("enter", other);
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit(Collider& other) override {
    Note("exit", other);
    if (onExit) onExit(other);
  }

private:
  void Note(const std::string& what, Collider& other) {
    log_->push_back(label_ + " " + what + " " + other.gameObject().name() + "/" + other.gameObject().tag);
  }
  std::string label_;
  Lines* log_;
};

class PhysicsTriggers : public ::testing::Test, protected physicstest::PhysicsScene {
protected:
  // A trigger box of size 2 at the origin.
  GameObject& Zone(const std::string& name = "Zone") {
    BoxCollider& box = Box(name, {0, 0, 0}, {2, 2, 2});
    box.isTrigger = true;
    box.gameObject().AddComponent<ContactProbe>(name, &log);
    return box.gameObject();
  }
  // A kinematic ball tagged "Player", placed by the test.
  GameObject& Hero(Vec3 at, const std::string& name = "Hero") {
    GameObject& o = Sphere(name, at, 0.5f, "Player").gameObject();
    o.tag = "Player";
    o.AddComponent<Rigidbody>().isKinematic = true;
    o.AddComponent<ContactProbe>(name, &log);
    return o;
  }
  static void Place(GameObject& o, Vec3 at) { o.transform().localPosition = at; }
  Lines TakeLog() { return std::exchange(log, {}); }

  Lines log;
};

TEST_F(PhysicsTriggers, EnterAndExitReachBothObjectsWithNameAndTag) {
  Zone();
  GameObject& hero = Hero({5, 0, 0});
  Steps(2);
  EXPECT_EQ(TakeLog(), Lines{});
  Place(hero, {1.5f, 0, 0});  // touching the zone's face at x 1
  Steps(1);
  EXPECT_EQ(TakeLog(), (Lines{"Zone enter Hero/Player", "Hero enter Zone/Untagged"}));
  Steps(5);
  EXPECT_EQ(TakeLog(), Lines{});
  Place(hero, {-5, 0, 0});
  Steps(1);
  EXPECT_EQ(TakeLog(), (Lines{"Zone exit Hero/Player", "Hero exit Zone/Untagged"}));
}

TEST_F(PhysicsTriggers, ReportedAfterEveryBodyOfTheStepMoved) {
  Zone();
  GameObject& first = Hero({-1.6f, 0, 0}, "First");
  GameObject& second = Hero({1.6f, 0, 0}, "Second");
  for (GameObject* o : {&first, &second}) {
    Rigidbody& body = *o->GetComponent<Rigidbody>();
    body.isKinematic = false;
    body.useGravity = false;
  }
  first.GetComponent<Rigidbody>()->velocity = {10, 0, 0};
  second.GetComponent<Rigidbody>()->velocity = {-10, 0, 0};
  float secondXWhenFirstEntered = 0;
  first.GetComponent<ContactProbe>()->onEnter = [&](Collider&) {
    secondXWhenFirstEntered = second.transform().position().x;
  };
  Steps(1);
  EXPECT_EQ(TakeLog(), (Lines{"Zone enter First/Player", "First enter Zone/Untagged", "Zone enter Second/Player",
                              "Second enter Zone/Untagged"}));
  EXPECT_NEAR(secondXWhenFirstEntered, 1.4f, 1e-5);
}

TEST_F(PhysicsTriggers, OrderIsTriggerCreationThenOtherCreation) {
  // Colliders made in the order O2, T2, O1, T1.
  GameObject& o2 = Hero({5, 0, 0}, "O2");
  Zone("T2");
  GameObject& o1 = Hero({5, 0, 0}, "O1");
  Zone("T1");
  Steps(1);
  Place(o1, {0, 0, 0});
  Place(o2, {0, 0, 0});
  Steps(1);
  EXPECT_EQ(TakeLog(), (Lines{"T2 enter O2/Player", "O2 enter T2/Untagged", "T2 enter O1/Player", "O1 enter T2/Untagged",
                              "T1 enter O2/Player", "O2 enter T1/Untagged", "T1 enter O1/Player",
                              "O1 enter T1/Untagged"}));
  Place(o1, {5, 0, 0});
  Place(o2, {5, 0, 0});
  Steps(1);
  EXPECT_EQ(TakeLog(), (Lines{"T2 exit O2/Player", "O2 exit T2/Untagged", "T2 exit O1/Player", "O1 exit T2/Untagged",
                              "T1 exit O2/Player", "O2 exit T1/Untagged", "T1 exit O1/Player", "O1 exit T1/Untagged"}));
}

TEST_F(PhysicsTriggers, AContactNeedsABodyOnOneSideAndTwoBodies) {
  Zone();
  // A static crate in the zone: level volumes do not report one another.
  GameObject& crate = Box("Crate", {0, 0, 0}, {1, 1, 1}).gameObject();
  crate.AddComponent<ContactProbe>("Crate", &log);
  Steps(2);
  EXPECT_EQ(TakeLog(), Lines{});
  crate.AddComponent<Rigidbody>().isKinematic = true;
  Steps(1);
  EXPECT_EQ(TakeLog(), (Lines{"Zone enter Crate/Untagged", "Crate enter Zone/Untagged"}));

  // A trigger under the hero's own body does not report the hero.
  GameObject& hero = Hero({10, 0, 0});
  GameObject& reach = world().CreateObject("Reach", &hero);
  reach.AddComponent<SphereCollider>().isTrigger = true;
  reach.AddComponent<ContactProbe>("Reach", &log);
  Steps(2);
  EXPECT_EQ(TakeLog(), Lines{});
}

TEST_F(PhysicsTriggers, TwoTriggersMakeOneContact) {
  Zone("Big");
  GameObject& small = Hero({0, 0, 0}, "Small");
  small.GetComponent<SphereCollider>()->isTrigger = true;
  Steps(1);
  EXPECT_EQ(TakeLog(), (Lines{"Big enter Small/Player", "Small enter Big/Untagged"}));
}

// A body that the step moves (not kinematic) has its colliders read while
// it is moved; a change between steps still counts at the next one.
TEST_F(PhysicsTriggers, AMovingBodysColliderCountsAsItIsAtThatStep) {
  GameObject& wall = Box("Wall", {0, 0, 0}, {2, 2, 2}).gameObject();
  wall.AddComponent<ContactProbe>("Wall", &log);
  SphereCollider& ball = Sphere("Ball", {0, 0, 0}, 0.5f);
  ball.gameObject().AddComponent<Rigidbody>().useGravity = false;
  ball.gameObject().AddComponent<ContactProbe>("Ball", &log);
  Steps(1);
  EXPECT_EQ(TakeLog(), Lines{}) << "two solid colliders";
  ball.isTrigger = true;
  Steps(1);
  EXPECT_EQ(TakeLog(), (Lines{"Ball enter Wall/Untagged", "Wall enter Ball/Untagged"}));
  ball.isTrigger = false;
  Steps(1);
  EXPECT_EQ(TakeLog(), (Lines{"Ball exit Wall/Untagged", "Wall exit Ball/Untagged"}));
  wall.GetComponent<BoxCollider>()->isTrigger = true;
  Steps(1);
  EXPECT_EQ(TakeLog(), (Lines{"Wall enter Ball/Untagged", "Ball enter Wall/Untagged"}));
  world().Destroy(ball.gameObject());
  Steps(1);
  EXPECT_EQ(TakeLog(), (Lines{"Wall exit Ball/Untagged"}));
}

TEST_F(PhysicsTriggers, DeactivatedObjectLeavesAtTheNextStep) {
  Zone();
  GameObject& hero = Hero({0, 0, 0});
  Steps(1);
  TakeLog();
  hero.SetActive(false);
  EXPECT_EQ(TakeLog(), Lines{});  // not at once: at the next step
  Steps(1);
  EXPECT_EQ(TakeLog(), (Lines{"Zone exit Hero/Player"}));  // the inactive hero hears nothing
  hero.SetActive(true);
  Steps(1);
  EXPECT_EQ(TakeLog(), (Lines{"Zone enter Hero/Player", "Hero enter Zone/Untagged"}));
  hero.GetComponent<SphereCollider>()->SetEnabled(false);
  Steps(1);
  EXPECT_EQ(TakeLog(), (Lines{"Zone exit Hero/Player", "Hero exit Zone/Untagged"}));
}

TEST_F(PhysicsTriggers, DestroyedObjectLeavesWhenItIsDestroyed) {
  Zone();
  GameObject& hero = Hero({0, 0, 0});
  Steps(1);
  TakeLog();
  world().Destroy(hero);
  Steps(1);  // left out from now on; the zone can still read it as it leaves
  EXPECT_EQ(TakeLog(), (Lines{"Zone exit Hero/Player"}));
  EXPECT_EQ(PhysicsSystem::Find()->ContactCount(), 0u);
  Steps(3);
  EXPECT_EQ(TakeLog(), Lines{});
}

TEST_F(PhysicsTriggers, DestroyedTriggerOrColliderReleasesWhatIsInside) {
  GameObject& zone = Zone();
  GameObject& hero = Hero({0, 0, 0});
  Steps(1);
  TakeLog();
  world().Destroy(zone);
  Steps(1);
  EXPECT_EQ(TakeLog(), (Lines{"Hero exit Zone/Untagged"}));

  Zone("Second");
  Steps(1);
  TakeLog();
  world().Destroy(*hero.GetComponent<SphereCollider>());  // the collider only: the hero stays and hears it
  Steps(1);
  EXPECT_EQ(TakeLog(), (Lines{"Second exit Hero/Player", "Hero exit Second/Untagged"}));
}

TEST_F(PhysicsTriggers, ReceiverMayDestroyOrCreateWhileBeingTold) {
  GameObject& zone = Zone();
  // Another engine system after the physics: one added while the physics
  // reports would then break the engine's walk over its systems.
  Tween::ScaleTo(zone, {1, 1, 1}, 10, 0, Ease::Linear);
  // A pickup that removes what touches it, and makes the first animator of the run.
  zone.GetComponent<ContactProbe>()->onEnter = [&](Collider& other) {
    world().Destroy(other.gameObject());
    GameObject& spark = world().CreateObject("Spark");
    spark.AddComponent<Animator>();
    spark.AddComponent<SphereCollider>();
  };
  Hero({0, 0, 0});
  Hero({0.2f, 0, 0}, "Sidekick");
  Steps(3);
  // Objects waiting for destruction are not told; the zone hears them leave.
  EXPECT_EQ(TakeLog(), (Lines{"Zone enter Hero/Player", "Zone enter Sidekick/Player", "Zone exit Hero/Player",
                              "Zone exit Sidekick/Player"}));
  EXPECT_EQ(world().FindAll("Spark").size(), 2u);
}

// Scene content for the unload test (builders cannot capture).
Lines* gSceneLog = nullptr;

void BuildTriggerScene(World& world) {
  GameObject& zone = world.CreateObject("SceneZone");
  zone.AddComponent<BoxCollider>().isTrigger = true;
  zone.AddComponent<ContactProbe>("SceneZone", gSceneLog);
}
void BuildEmptyScene(World&) {}
ZX_SCENE("PhysicsTestTriggers", BuildTriggerScene);
ZX_SCENE("PhysicsTestEmpty", BuildEmptyScene);

TEST_F(PhysicsTriggers, SceneUnloadEndsContactsSilently) {
  gSceneLog = &log;
  GameObject& keptZone = Zone("KeptZone");
  GameObject& hero = Hero({0, 0, 0});
  world().DontDestroyOnLoad(keptZone);
  world().DontDestroyOnLoad(hero);
  engine.LoadScene("PhysicsTestTriggers");
  Steps(2);
  EXPECT_EQ(TakeLog(), (Lines{"KeptZone enter Hero/Player", "Hero enter KeptZone/Untagged",
                              "SceneZone enter Hero/Player", "Hero enter SceneZone/Untagged"}));
  engine.LoadScene("PhysicsTestEmpty");
  Steps(3);
  // Neither an exit for the unloaded zone nor a second enter for the kept one.
  EXPECT_EQ(TakeLog(), Lines{});
  EXPECT_EQ(PhysicsSystem::Find()->ContactCount(), 1u);
  gSceneLog = nullptr;
}

}  // namespace
}  // namespace zx
