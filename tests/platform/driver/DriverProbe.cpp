/*
 * Gives the driver tests a component whose state shows what reached it: calls change count, frames
 * turn key input into jumps and holdingRight, and DropObject removes scene objects. The
 * registration block ties member names to the code, so a driver command can only reach what is
 * registered there.
 */
#include "tests/platform/driver/DriverProbe.h"

#include "platform/core/ClassDB.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "tests/platform/driver/DriverCrate.h"

namespace zx::drivertest {

Ref<DriverProbe> DriverProbe::current;
int DriverProbe::awakened = 0;

void DriverProbe::Awake() {
  current = this;
  ++awakened;
}

void DriverProbe::Update() {
  // A key counts as newly down for a single frame, so jumps counts presses, while holdingRight is
  // overwritten on each update.
  if (Input::GetKeyDown("space")) ++jumps;
  holdingRight = Input::GetKey("right");
}

void DriverProbe::Say(const std::string& text) const { Log::Write(text); }

void DriverProbe::DropObject(const std::string& name) {
  GameObject* object = gameObject().world().Find(name, true);
  // The reference is taken before Destroy, and the object lives until the frame ends, so target
  // can still read as active in between.
  target = ObjectRef(object);
  if (object) gameObject().world().Destroy(*object);
}

ZX_REGISTER(DriverProbe) {
  c.instance(&DriverProbe::current);
  c.staticField("awakened", &DriverProbe::awakened);
  c.field("count", &DriverProbe::count);
  c.field("ratio", &DriverProbe::ratio);
  c.field("label", &DriverProbe::label);
  c.field("mood", &DriverProbe::mood);
  c.field("offset", &DriverProbe::offset);
  c.field("target", &DriverProbe::target);
  c.field("caption", &DriverProbe::caption);
  c.field("picture", &DriverProbe::picture);
  c.field("bar", &DriverProbe::bar);
  c.field("favourite", &DriverProbe::favourite);
  c.field("missing", &DriverProbe::missing);
  c.field("numbers", &DriverProbe::numbers);
  c.field("watched", &DriverProbe::watched);
  c.field("jumps", &DriverProbe::jumps);
  c.field("holdingRight", &DriverProbe::holdingRight);
  c.property("doubled", [](DriverProbe& p) { return p.count * 2; });
  c.method("Bump", &DriverProbe::Bump);
  c.method("Add", &DriverProbe::Add);
  // This second Add differs by argument count; with count at 5, Add 1 2 returns 8.
  c.lambda("Add", [](DriverProbe& p, int a, int b) { return p.count += a + b; });
  c.method("Greet", &DriverProbe::Greet);
  c.method("Say", &DriverProbe::Say);
  c.method("DropObject", &DriverProbe::DropObject);
  c.method("Twice", &DriverProbe::Twice);
}

}  // namespace zx::drivertest
