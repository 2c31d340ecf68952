// Touches, the mouse and keys, as the game polls them. Positions are screen pixels from the bottom left.
//
// Touches and the mouse mirror each other: the left button is touch 0, and touch 0 is the pointer.
#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"

/// `Back` is Escape or the system's back key. A gamepad's pad and buttons arrive as the arrows, `Submit` and `Back`.
enum class Key {
  Back,
  Submit,
  Left,
  Right,
  Up,
  Down,
  Erase,
  Space,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z
};
enum class MouseButton { Left, Right };

struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended, Cancelled };

  int finger = 0;
  Vec2 position{0};
  /// Since the last step.
  Vec2 delta{0};
  Phase phase = Phase::Began;
};

class Input {
 public:
  /// A touch is listed in the step in which it ends too.
  static const std::vector<Touch>& Touches();
  /// With z = 0.
  static Vec3 Pointer();
  /// Pixels since the last step.
  static Vec2 PointerMotion();
  /// Notches since the last step, positive away from the player.
  static float Wheel();
  static bool IsHeld(MouseButton button);
  static bool WentDown(MouseButton button);
  static bool WentUp(MouseButton button);
  static bool IsHeld(Key key);
  static bool WentDown(Key key);
  static bool WentUp(Key key);
  /// The UTF-8 text typed since the last step.
  static const std::string& Typed();
  static bool HasTouchScreen();
};

/// For what lies over the whole game, such as an ad: while there is any, only widgets hear the pointer and the keys.
/// A press is heard whole or not at all, even if a cover comes or goes in the middle of it.
class InputCover {
 public:
  static void Add();
  static void Remove();
  /// Whether the back key came up under a cover in this step; true for one caller only.
  static bool TakeBackKey();
  /// The engine's, once the widgets have had their turn.
  static void TakeEffect();
};

/// Where the window, or a play script, puts what the player does. It takes effect in the next steps, in order, and
/// never with a down and its up in one step.
class InputFeed {
 public:
  static void SetTouchScreen(bool present);
  static void MoveMouse(Vec2 position);
  static void SetButton(MouseButton button, bool down);
  static void TurnWheel(float notches);
  /// `phase` is Began, Moved, Ended or Cancelled.
  static void SetFinger(int finger, Vec2 position, Touch::Phase phase);
  static void SetKey(Key key, bool down);
  static void Type(std::string text);
  /// The engine's, at the start of each step.
  static void Apply();
};
