#pragma once

// A unit or prop that can take a hit (the hero, enemies, breakable props).
template <class T>
class IDamagable {
public:
  virtual ~IDamagable() = default;
  virtual void Hit(T damageObject) = 0;
};
