#pragma once
#include <initializer_list>
#include <string>

#include "platform/core/Component.h"
#include "platform/time/DateTime.h"

// Writes the initial profile into the preference store once per
// installation, when its object is created. It must be created before
// anything that reads "Sound", "Music" or a countdown key on creation.
class PrefSetUpManager : public zx::Component {
public:
  // "Now" at the moment of the first-launch setup; the value of the date keys
  // that start out elapsed.
  zx::DateTime nextTime{};

  void Awake() override;

private:
  static bool HasRunBefore();
  void WriteFirstLaunchProfile();
  static void WriteDate(std::initializer_list<const char*> keys, zx::DateTime moment);
  static void WriteHoursFromNow(std::initializer_list<const char*> keys, int hours);
  static void WriteInts(std::initializer_list<const char*> keys, int value);
};
