#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/FillBar.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace zx::drivertest {

enum class ProbeMood { Calm, Angry };
ZX_ENUM(ProbeMood, Calm, Angry)

class DriverCrate;

// A component of the driver's test scene with one of every kind of member
// the driver reads, writes and calls. It keeps a static instance.
class DriverProbe : public Component {
public:
  static Ref<DriverProbe> current;
  static int awakened;

  int count = 0;
  float ratio = 0.1f;
  std::string label = "probe";
  ProbeMood mood = ProbeMood::Calm;
  Vec3 offset{1, 2.5f, -0.1f};
  ObjectRef target;
  Ref<Text> caption;
  Ref<Image> picture;
  Ref<FillBar> bar;
  Ref<DriverCrate> favourite;
  Ref<Text> missing;
  std::vector<int> numbers{1, 2, 3};
  std::vector<ObjectRef> watched;
  int jumps = 0;
  bool holdingRight = false;

  void Awake() override;
  void Update() override;

  void Bump() { ++count; }
  int Add(int amount) { return count += amount; }
  std::string Greet(const std::string& who) const { return "Hello, " + who; }
  void Say(const std::string& text) const;
  // Destroys the object called `name` and aims `target` at it.
  void DropObject(const std::string& name);
  static int Twice(int x) { return 2 * x; }
};

}  // namespace zx::drivertest
