// The scene the driver tests run against: a probe, crates, a lamp, a panel of
// widgets and buttons in every state a press can meet.
#include "platform/core/ClassDB.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "tests/platform/driver/DriverCrate.h"
#include "tests/platform/driver/DriverLamp.h"
#include "tests/platform/driver/DriverProbe.h"

namespace zx::drivertest {
namespace {

// Neither class registers an instance, so a bare class name makes the driver search the live
// components instead.
ZX_REGISTER(DriverCrate) { c.field("weight", &DriverCrate::weight); }
ZX_REGISTER(DriverLamp) { c.field("lit", &DriverLamp::lit); }

// The tag and the active state are set before the component is added, so an inactive crate's
// component joins an object that is already inactive.
DriverCrate& AddCrate(World& world, const char* name, int weight, const char* tag, bool active) {
  GameObject& object = world.CreateObject(name);
  object.tag = tag;
  object.SetActive(active);
  DriverCrate& crate = object.AddComponent<DriverCrate>();
  crate.weight = weight;
  return crate;
}

Button& AddButton(World& world, GameObject& parent, const char* name) {
  return world.CreateObject(name, &parent).AddComponent<Button>();
}

// Play, Left/Ok and Right/Ok add 1, 10 and 100 to the probe's count, so the total tells which
// buttons were clicked. The two buttons named Ok have different parents, which makes the bare name
// ambiguous and a path necessary.
void AddButtons(World& world, DriverProbe& probe) {
  GameObject& menu = world.CreateObject("Menu");
  AddButton(world, menu, "Play").AddSceneListener(probe, "Bump");
  AddButton(world, menu, "Locked").interactable = false;
  // Here the whole object is inactive, while Quiet below keeps its object active and only disables
  // the button.
  AddButton(world, menu, "Gone").gameObject().SetActive(false);
  AddButton(world, menu, "Quiet").SetEnabled(false);
  AddButton(world, world.CreateObject("Left"), "Ok").AddSceneListener(probe, "Add", {10});
  AddButton(world, world.CreateObject("Right"), "Ok").AddSceneListener(probe, "Add", {100});
}

void AddPanel(World& world, DriverProbe& probe) {
  GameObject& panel = world.CreateObject("Panel");
  panel.AddComponent<Canvas>();
  Text& caption = world.CreateObject("Caption", &panel).AddComponent<Text>();
  caption.text = "Hello there";
  Image& icon = world.CreateObject("Icon", &panel).AddComponent<Image>();
  icon.sprite = "coin";
  FillBar& health = world.CreateObject("Health", &panel).AddComponent<FillBar>();
  health.fillAmount = 0.25f;
  // The probe refers to these widgets so that tests can see how component fields are shown. Its
  // missing field is left unset on purpose of showing null.
  probe.caption = caption;
  probe.picture = icon;
  probe.bar = health;
}

void BuildDriverTestScene(World& world) {
  GameObject& probeObject = world.CreateObject("Probe");
  probeObject.tag = "Probed";
  probeObject.transform().localPosition = {1, 2.5f, 0.1f};
  DriverProbe& probe = probeObject.AddComponent<DriverProbe>();

  GameObject& hidden = world.CreateObject("Hidden");
  hidden.SetActive(false);
  hidden.AddComponent<DriverLamp>();

  probe.favourite = AddCrate(world, "CrateA", 1, "Untagged", true);
  // The inactive CrateC comes before CrateB with the same tag. Tests of list order and of tag
  // lookup skipping inactive objects depend on this order.
  AddCrate(world, "CrateC", 3, "Loot", false);
  AddCrate(world, "CrateB", 2, "Loot", true);

  // Hidden is inactive, so target starts out reading as false.
  probe.target = ObjectRef(hidden);
  probe.watched = {ObjectRef(probeObject), ObjectRef(hidden)};
  AddPanel(world, probe);
  AddButtons(world, probe);
}

ZX_SCENE("DriverTestScene", BuildDriverTestScene);

}  // namespace
}  // namespace zx::drivertest
