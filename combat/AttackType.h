#pragma once
#include "platform/core/Enum.h"

// Kind of an attack, kept with its data.
enum class AttackType {
  Default = 0,
  SoftPunch = 10,
  MediumPunch = 20,
  KnockDown = 30,
  SoftKick = 40,
  HardKick = 50,
  SpecialMove = 60,
  DeathBlow = 70,
};
ZX_ENUM(AttackType, Default, SoftPunch, MediumPunch, KnockDown, SoftKick, HardKick, SpecialMove, DeathBlow)
