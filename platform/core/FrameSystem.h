#pragma once

namespace zx {

// An engine subsystem with its own frame work (physics, tweens, rendering
// helpers). The engine calls it at fixed points of every frame.
class FrameSystem {
public:
  virtual ~FrameSystem() = default;
  // After the components' FixedUpdate of each physics step.
  virtual void OnPhysicsStep() {}
  // After the components' Update, named callbacks and waiting routines.
  virtual void OnUpdate() {}
  // After the components' LateUpdate.
  virtual void OnLateUpdate() {}
  // Before the objects of the loaded scene are destroyed.
  virtual void OnSceneUnloading() {}
};

}  // namespace zx
