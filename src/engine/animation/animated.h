// The animation phase of a step, which comes after the routines and before the late frame callbacks.
#pragma once

class Component;

/// A second base for components that move in that phase. One that is hidden or at rest costs nothing.
class Animated {
 public:
  /// The engine's, once in each step. It also moves what is woken meanwhile, so nothing is drawn unposed.
  static void AdvanceAll();

 protected:
  ~Animated() = default;

  /// Has `Advance` called from now on, for as long as `self` is live and it is moving.
  void Wake(Component& self);
  virtual void Advance(float seconds) = 0;
  virtual bool IsMoving() const = 0;

 private:
  bool awake = false;
};
