#pragma once

namespace railhead {

class Scene;

// An engine service that takes part in the frame (physics, input, UI, tweens, the advertising
// layer). Systems are called in the order they were added, each at its place in the frame.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // A new scene is about to go live (its objects exist; no handler has run yet).
  virtual void sceneStarting(Scene& /*scene*/) {}
  // A scene is about to be torn down.
  virtual void sceneEnding(Scene& /*scene*/) {}
  // One physics step of fixedDeltaTime scaled seconds, after the components' physics handlers.
  virtual void physicsStep(Scene& /*scene*/, float /*dt*/) {}
  // This frame's input: touches, keys, UI presses.
  virtual void input(Scene& /*scene*/) {}
  // After the components' after-update handlers (tweens advance here).
  virtual void afterUpdate(Scene& /*scene*/) {}
  // Last thing before the store commits the frame.
  virtual void endFrame(Scene& /*scene*/) {}
};

}  // namespace railhead
