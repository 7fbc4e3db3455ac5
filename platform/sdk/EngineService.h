#pragma once
#include <memory>

#include "platform/core/Engine.h"

namespace zx {

// The running engine's service of type T (a FrameSystem), made on first use,
// so that every engine starts with fresh service state. Null without an engine.
template <class T>
T* EngineService() {
  Engine* engine = Engine::Current();
  if (!engine) return nullptr;
  if (T* service = engine->GetSystem<T>()) return service;
  return &engine->AddSystem(std::make_unique<T>());
}

// The service if it was made already, else null.
template <class T>
T* ExistingEngineService() {
  Engine* engine = Engine::Current();
  return engine ? engine->GetSystem<T>() : nullptr;
}

}  // namespace zx
