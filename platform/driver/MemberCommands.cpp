// Driver commands that reach components by class: operations, fields,
// the objects carrying a class, and buttons.
#include <algorithm>

#include "platform/core/ClassDB.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/driver/ComponentAddress.h"
#include "platform/driver/Driver.h"
#include "platform/driver/DriverCommands.h"
#include "platform/driver/TargetResolver.h"
#include "platform/driver/ValuePresenter.h"
#include "platform/ui/Button.h"

namespace zx {
namespace {
using Args = std::vector<DriverArg>;

DriverReply UnknownClass(const std::string& name) { return DriverReply::Error("unknown class \"" + name + "\""); }

// Argument counts of every operation of that name in the class and its bases.
std::vector<int> AritiesOf(const ClassInfo& info, const std::string& method) {
  std::vector<int> arities;
  // Goes from the class up through its bases. An arity that several of them declare is kept once,
  // so the message doesn't repeat it.
  for (const ClassInfo* c = &info; c; c = ClassDB::Get().BaseOf(*c))
    for (const MethodInfo& m : c->methods)
      if (m.name == method && std::find(arities.begin(), arities.end(), m.arity) == arities.end())
        arities.push_back(m.arity);
  std::sort(arities.begin(), arities.end());
  return arities;
}

DriverReply WrongArity(const ClassInfo& info, const std::string& method, std::size_t given) {
  std::string counts;
  const std::vector<int> arities = AritiesOf(info, method);
  // Joins the sorted counts as prose: 0, 1 and 3 become "0, 1 or 3", and 0 and 1 become "0 or 1".
  // Only a lone count of 1 gets the singular "argument" below.
  for (std::size_t i = 0; i < arities.size(); ++i)
    counts += (i == 0 ? "" : (i + 1 == arities.size() ? " or " : ", ")) + std::to_string(arities[i]);
  return DriverReply::Error(info.name + "." + method + " takes " + counts + " argument" +
                            (arities.size() == 1 && arities[0] == 1 ? "" : "s") + ", got " + std::to_string(given));
}

// The component a member of `info` is used on, or null with `failure` set.
Component* TargetOf(Engine& engine, const ComponentAddress& address, const ClassInfo& info,
                    std::optional<DriverReply>& failure) {
  return TargetResolver(engine.world()).Resolve(address, info, failure);
}

// A static member needs no component, but an address that names an object or
// tag still has to find it: an answer for something absent would mislead.
std::optional<DriverReply> StaticTargetFailure(Engine& engine, const ComponentAddress& address, const ClassInfo& info) {
  // A plain class address names nothing that could be absent, so a static member is reachable even
  // when no component of the class is live.
  if (!address.NamesObject() && !address.NamesTag()) return std::nullopt;
  std::optional<DriverReply> failure;
  if (info.isComponent) {
    // Only the failure matters here; the component found is dropped, as a static member is used
    // without one.
    TargetOf(engine, address, info, failure);
    return failure;
  }
  // Classes that aren't components can't be resolved to an instance, so it is enough that the
  // named object or a tagged one exists.
  const World& world = engine.world();
  const bool found = address.NamesObject() ? world.Find(address.objectPath, true) != nullptr
                                           : !world.FindGameObjectsWithTag(address.tag).empty();
  if (!found) return DriverReply::Absent(address.text);
  return std::nullopt;
}

// Checks run from the command to the world: class, operation name, argument count, then target. A
// misspelt operation is thus reported as such even when the component is absent.
DriverReply Call(Engine& engine, const Args& args) {
  const ComponentAddress address = ComponentAddress::Parse(args[0].text);
  const ClassInfo* info = ClassDB::Get().Find(address.className);
  if (!info) return UnknownClass(address.className);
  const std::string& name = args[1].text;
  const ClassDB& db = ClassDB::Get();
  if (!db.HasMethodNamed(info->name, name))
    return DriverReply::Error(info->name + " has no operation \"" + name + "\"");
  // The first two arguments are the class and the operation. The registered minimum of 2 keeps
  // this unsigned subtraction from wrapping; "call Foo Bar 1 2" has four arguments and gives 2.
  const std::size_t given = args.size() - 2;
  const MethodInfo* method = db.FindMethod(info->name, name, static_cast<int>(given));
  if (!method) return WrongArity(*info, name, given);

  // Stays null for a static operation, and invoke is then called with null.
  Component* self = nullptr;
  if (method->isStatic) {
    if (std::optional<DriverReply> failure = StaticTargetFailure(engine, address, *info)) return *failure;
  } else {
    std::optional<DriverReply> failure;
    self = TargetOf(engine, address, *info, failure);
    // Relies on the resolver setting the failure whenever it returns null; dereferencing an empty
    // optional would be undefined.
    if (!self) return *failure;
  }
  std::vector<Value> values;
  for (std::size_t i = 2; i < args.size(); ++i) values.push_back(args[i].value);
  std::string error;
  const Value result = method->invoke(self, values, error);
  // The operation reports trouble through the error text, and whatever it returned is then
  // dropped.
  if (!error.empty()) return DriverReply::Error(info->name + "." + name + ": " + error);
  return DriverReply::Of(ValuePresenter::Present(result));
}

// The field named by a get or set command, with the component it belongs to
// (null for a static field), or the reply that says why there is none.
struct FieldTarget {
  const ClassInfo* info = nullptr;
  const FieldInfo* field = nullptr;
  Component* self = nullptr;
  std::optional<DriverReply> failure;
};

// Callers must test the failure and not the component: a static field leaves the component null on
// success too. With no failure, both the class and the field are set.
FieldTarget FindFieldTarget(Engine& engine, const Args& args) {
  FieldTarget target;
  const ComponentAddress address = ComponentAddress::Parse(args[0].text);
  target.info = ClassDB::Get().Find(address.className);
  if (!target.info) {
    target.failure = UnknownClass(address.className);
    return target;
  }
  target.field = ClassDB::Get().FindField(target.info->name, args[1].text);
  if (!target.field) {
    target.failure = DriverReply::Error(target.info->name + " has no field \"" + args[1].text + "\"");
    return target;
  }
  if (target.field->isStatic)
    target.failure = StaticTargetFailure(engine, address, *target.info);
  else
    target.self = TargetOf(engine, address, *target.info, target.failure);
  return target;
}

DriverReply Get(Engine& engine, const Args& args) {
  const FieldTarget target = FindFieldTarget(engine, args);
  if (target.failure) return *target.failure;
  return DriverReply::Of(ValuePresenter::Present(target.field->get(target.self)));
}

// The target is resolved before the setter is looked at, so an absent component is reported as
// absent even if the field is read-only.
DriverReply Set(Engine& engine, const Args& args) {
  const FieldTarget target = FindFieldTarget(engine, args);
  if (target.failure) return *target.failure;
  const std::string name = target.info->name + "." + target.field->name;
  // A field without a setter is read-only; this has to come before the call below.
  if (!target.field->set) return DriverReply::Error(name + " is read-only");
  std::string error;
  // A setter may refuse without giving a reason, so a general one stands in for the empty text.
  if (!target.field->set(target.self, args[2].value, error))
    return DriverReply::Error(name + ": " + (error.empty() ? "the value was refused" : error));
  return DriverReply::Null();
}

// An unknown class is an error, while a known one that no object carries gives an empty list.
// Different objects that share a name are each listed.
DriverReply List(Engine& engine, const Args& args) {
  const std::string& className = args[0].text;
  if (!ClassDB::Get().Find(className)) return UnknownClass(className);
  nlohmann::json names = nlohmann::json::array();
  const GameObject* previous = nullptr;
  // Components come object by object, so an object with two of them is named once.
  for (Component* c : engine.world().ComponentsOfClass(className, true)) {
    if (&c->gameObject() == previous) continue;
    previous = &c->gameObject();
    names.push_back(previous->name());
  }
  return DriverReply::Of(std::move(names));
}

// Chooses the most telling reason once Press has found no live button. The order matters: a match
// with a button comes first, then a match without one, then no match at all. The searches pass
// true where Press passes false, so they can find objects that Press passed over.
DriverReply PressFailure(Engine& engine, const std::string& path) {
  for (GameObject* object : engine.world().FindAll(path, true))
    if (object->GetComponent<Button>()) return DriverReply::Error("press: the button " + path + " is not active");
  if (engine.world().Find(path, true)) return DriverReply::Error("press: " + path + " has no button");
  return DriverReply::Error("press: no object " + path);
}

DriverReply Press(Engine& engine, const Args& args) {
  const std::string& path = args[0].text;
  std::vector<Button*> live;
  // Matches whose button is missing or not live are left out here, so they can't make the name
  // ambiguous. With three matches and one live button, that button is pressed.
  for (GameObject* object : engine.world().FindAll(path, false))
    if (Button* button = object->GetComponent<Button>(); button && button->isActiveAndEnabled()) live.push_back(button);
  if (live.empty()) return PressFailure(engine, path);
  if (live.size() > 1)
    return DriverReply::Error("press: " + std::to_string(live.size()) + " active buttons match " + path +
                              "; name one by its path, such as " + live.front()->gameObject().Path());
  // Tested after the ambiguity check, so two live matches are refused even if only one of them is
  // interactable.
  if (!live.front()->interactable) return DriverReply::Error("press: the button " + path + " is not interactable");
  live.front()->Click();
  return DriverReply::Null();
}
}  // namespace

// These limits are what lets the handlers index their arguments unchecked. Only "call" is
// open-ended. "set" takes exactly one value, so text with spaces must be quoted, while a
// well-formed list such as [1, 2, 3] already counts as one argument.
void AddMemberCommands(Driver& driver) {
  driver.AddCommand("call", {"CLASS METHOD [ARGS...]", 2, DriverCommand::kAnyCount, Call});
  driver.AddCommand("get", {"CLASS FIELD", 2, 2, Get});
  driver.AddCommand("set", {"CLASS FIELD VALUE", 3, 3, Set});
  driver.AddCommand("list", {"CLASS", 1, 1, List});
  driver.AddCommand("press", {"NAME", 1, 1, Press});
}

}  // namespace zx
