// The per-layer queries and the cached shapes against a scan over every
// collider (PhysicsSystem::bruteForce), on random scenes: parents that are
// moved, turned and scaled, colliders of every kind on named, unnamed and
// invalid layers, triggers, bodies, switched-off colliders and inactive
// objects, and changes between queries. Overlaps, rays, trigger contacts and
// the bodies' motion must come out the same, in the same order.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/QuietOptions.h"

namespace zx {
namespace {

using Lines = std::vector<std::string>;

// Writes "OBJECT enter|exit OTHER" for each contact it is told about.
class ContactLog : public Component {
public:
  explicit ContactLog(Lines* log) : log_(log) {}
  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }

private:
  void Note(const char* what, Collider& other) {
    log_->push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
  }
  Lines* log_;
};

std::string Bits(float v) { return std::to_string(std::bit_cast<std::uint32_t>(v)); }
std::string Bits(Vec3 v) { return Bits(v.x) + "," + Bits(v.y) + "," + Bits(v.z); }

// A random scene, built the same way for the same seed, and random changes
// and queries drawn from the same generator.
class RandomScene {
public:
  RandomScene(unsigned seed, int objects, bool scan) : random_(seed), engine_(testsupport::QuietOptions()) {
    World& world = engine_.world();
    {
      World::Batch batch(world);
      GameObject& floor = world.CreateObject("Floor");
      floor.layer = Layers::NameToLayer("Environment");
      floor.transform().localPosition = {0, -6, 0};
      floor.AddComponent<BoxCollider>().size = {40, 1, 40};
      for (int g = 0; g < 3; ++g) {
        GameObject& group = world.CreateObject("Group" + std::to_string(g));
        Place(group.transform());
        // The first group is a body of its own: its members' colliders are carried by it.
        if (g == 0) group.AddComponent<Rigidbody>().isKinematic = true;
        groups_.push_back(&group);
      }
      for (int i = 0; i < objects; ++i) AddObject(world, i);
    }
    engine_.Frame(0.02);
    PhysicsSystem::Get()->bruteForce = scan;
  }

  PhysicsSystem& physics() { return *PhysicsSystem::Get(); }
  const Lines& contacts() const { return contacts_; }

  // Moves, turns, rescales, re-layers and switches some objects, as game code might between queries.
  void Change() {
    for (GameObject* o : objects_) {
      const int roll = Int(0, 19);
      if (roll == 0) o->layer = LayerOf(Int(0, 6));
      if (roll == 1) o->transform().localPosition += Vec3{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
      if (roll == 2) o->transform().localScale = Vec3{Float(0.5f, 1.5f), Float(0.5f, 1.5f), Float(0.5f, 1.5f)};
      if (roll == 3) o->SetActive(!o->activeSelf());
      if (roll == 4)
        if (auto* c = o->GetComponent<Collider>()) c->SetEnabled(!c->enabled());
      if (roll == 5)
        if (auto* c = o->GetComponent<Collider>()) c->center = {Float(-0.5f, 0.5f), 0, Float(-0.5f, 0.5f)};
      if (roll == 6)
        if (auto* box = o->GetComponent<BoxCollider>()) box->size = box->size * 1.25f;
    }
    for (GameObject* g : groups_)
      if (Int(0, 2) == 0) Place(g->transform());
  }

  // The same random queries in both modes on this very scene; a line per difference.
  Lines CompareQueries(int count) {
    Lines differences;
    for (int q = 0; q < count; ++q) {
      const Query query = DrawQuery();
      physics().bruteForce = true;
      const std::string scanned = Run(query);
      physics().bruteForce = false;
      const std::string layered = Run(query);
      if (scanned != layered)
        differences.push_back("query " + std::to_string(q) + ": scan " + scanned + " / by layer " + layered);
    }
    return differences;
  }

  // Every object's world position, bit for bit, and whether its body rests.
  std::string Positions() const {
    std::ostringstream out;
    for (const GameObject* o : objects_) {
      out << o->name() << " " << Bits(o->transform().position());
      if (const auto* body = o->GetComponent<Rigidbody>()) out << (body->IsOnGround() ? " ground" : " air");
      out << "\n";
    }
    return out.str();
  }

  void Steps(int count) {
    for (int i = 0; i < count; ++i) engine_.Frame(0.02);
  }

private:
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
  float Float(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }
  Vec3 Point(float range) { return {Float(-range, range), Float(-range, range), Float(-range, range)}; }

  // Default, Player, Enemy, Environment, an unnamed layer, and a number no mask holds.
  static int LayerOf(int pick) {
    static constexpr int kLayers[] = {0, 8, 9, 11, 11, 3, 40};
    return kLayers[pick];
  }
  LayerMask Mask() {
    switch (Int(0, 4)) {
      case 0: return kAllLayers;
      case 1: return Layers::Bit(LayerOf(Int(0, 5)));
      case 2: return Layers::Bit(LayerOf(Int(0, 5))) | Layers::Bit(LayerOf(Int(0, 5)));
      case 3: return Layers::Mask("Environment");
      default: return 0;
    }
  }

  void Place(Transform& t) {
    t.localPosition = Point(4);
    t.localRotation = Quat::Euler(Float(0, 360), Float(0, 360), Float(0, 360));
    t.localScale = {Float(0.5f, 2), Float(0.5f, 2), Float(0.5f, 2)};
  }

  void AddObject(World& world, int i) {
    GameObject* parent = Int(0, 3) == 0 ? groups_[static_cast<std::size_t>(Int(0, 2))] : nullptr;
    // Some hang under an earlier object, which may be a body, a trigger or both.
    if (!parent && !objects_.empty() && Int(0, 5) == 0)
      parent = objects_[static_cast<std::size_t>(Int(0, static_cast<int>(objects_.size()) - 1))];
    GameObject& o = world.CreateObject("O" + std::to_string(i), parent);
    o.layer = LayerOf(Int(0, 6));
    o.transform().localPosition = Point(8);
    Collider* collider = nullptr;
    switch (Int(0, 2)) {
      case 0: {
        auto& box = o.AddComponent<BoxCollider>();
        box.size = {Float(0.2f, 3), Float(0.2f, 3), Float(0.2f, 3)};
        collider = &box;
        break;
      }
      case 1: {
        auto& sphere = o.AddComponent<SphereCollider>();
        sphere.radius = Float(0.1f, 1.5f);
        collider = &sphere;
        break;
      }
      default: {
        auto& capsule = o.AddComponent<CapsuleCollider>();
        capsule.radius = Float(0.1f, 1);
        capsule.height = Float(0.2f, 4);
        capsule.direction = Int(0, 2);
        collider = &capsule;
      }
    }
    collider->isTrigger = Int(0, 3) == 0;
    if (Int(0, 4) == 0) collider->center = Point(0.5f);
    if (Int(0, 9) == 0) collider->SetEnabled(false);
    if (Int(0, 4) < 2) {
      auto& body = o.AddComponent<Rigidbody>();
      body.isKinematic = Int(0, 3) == 0;
      body.useGravity = Int(0, 3) != 0;
      body.velocity = Point(2);
    }
    o.AddComponent<ContactLog>(&contacts_);
    if (Int(0, 19) == 0) o.SetActive(false);
    objects_.push_back(&o);
  }

  struct Query {
    bool ray = false;
    CollisionShape shape;
    Vec3 origin, direction;
    float distance = 0;
    LayerMask mask = 0;
    QueryTriggers triggers = QueryTriggers::Include;
  };

  Query DrawQuery() {
    Query q;
    q.mask = Mask();
    q.triggers = Int(0, 1) ? QueryTriggers::Include : QueryTriggers::Ignore;
    const Vec3 c = Point(8);
    switch (Int(0, 3)) {
      case 0: q.shape = CollisionShape::Box(c, Point(3)); break;
      case 1: q.shape = CollisionShape::Sphere(c, Float(0, 3)); break;
      case 2: q.shape = CollisionShape::Capsule(c, c + Point(3), Float(0, 2)); break;
      default:
        q.ray = true;
        q.origin = Point(10);
        q.direction = Int(0, 9) == 0 ? Vec3{0, -1, 0} : Point(1);
        q.distance = Int(0, 3) == 0 ? Physics::kInfinity : Float(0, 25);
    }
    return q;
  }

  std::string Run(const Query& q) {
    if (q.ray) {
      const auto hit = physics().Raycast(q.origin, q.direction, q.distance, q.mask, q.triggers);
      if (!hit) return "none";
      return hit->collider->gameObject().name() + " at " + Bits(hit->point) + " n " + Bits(hit->normal) + " d " +
             Bits(hit->distance);
    }
    std::string out;
    for (const Collider* f : physics().Overlap(q.shape, q.mask, q.triggers)) out += f->gameObject().name() + " ";
    return out.empty() ? "nothing" : out;
  }

  std::mt19937 random_;
  Engine engine_;
  std::vector<GameObject*> groups_;
  std::vector<GameObject*> objects_;
  Lines contacts_;
};

struct SceneCase {
  unsigned seed;
  int objects;
};

class BroadPhase : public ::testing::TestWithParam<SceneCase> {};

TEST_P(BroadPhase, QueriesFindWhatAScanFinds) {
  RandomScene scene(GetParam().seed, GetParam().objects, false);
  EXPECT_EQ(scene.CompareQueries(300), Lines{}) << "as built";
  for (int round = 0; round < 4; ++round) {
    scene.Change();
    EXPECT_EQ(scene.CompareQueries(150), Lines{}) << "after changes, round " << round;
    scene.Steps(3);
    EXPECT_EQ(scene.CompareQueries(150), Lines{}) << "after steps, round " << round;
  }
}

// Positions after each round of steps, then the contacts reported. One
// engine at a time: queries go to the current one.
Lines PlayRounds(const SceneCase& c, bool scan) {
  RandomScene scene(c.seed, c.objects, scan);
  Lines out;
  for (int round = 0; round < 5; ++round) {
    scene.Steps(8);
    out.push_back(scene.Positions());
    scene.Change();
  }
  out.insert(out.end(), scene.contacts().begin(), scene.contacts().end());
  return out;
}

TEST_P(BroadPhase, StepsMoveAndReportAsAScanDoes) {
  const Lines scanned = PlayRounds(GetParam(), true);
  const Lines layered = PlayRounds(GetParam(), false);
  EXPECT_EQ(layered, scanned);
  EXPECT_GT(scanned.size(), 5u) << "five rounds of positions and at least one contact to compare";
}

INSTANTIATE_TEST_SUITE_P(RandomScenes, BroadPhase,
                         ::testing::Values(SceneCase{2, 20}, SceneCase{7, 40}, SceneCase{23, 80}, SceneCase{101, 150}));

}  // namespace
}  // namespace zx
