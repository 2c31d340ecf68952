/*
 * Queues what the player does as small functions and runs them in order at the start of a step.
 * Apart from the touch screen flag, the `InputFeed` calls append to one queue; `Apply` clears the
 * last step's changes, then runs entries until one gives false, which keeps it and those behind it
 * for the next step. `Input` reads the state that results. `InputCover::TakeEffect` comes after
 * the widgets' turn, since under a cover it silences buttons, keys, touches, motion and wheel
 * until the next `Apply`.
 */
#include "engine/input/input.h"

#include <array>
#include <deque>
#include <functional>

#include "engine/core/static.h"

namespace {

constexpr int kMouseFinger = -1;

struct Switch {
  bool held = false, changed = false;

  /// False when it has changed in this step already, and the news must wait.
  bool Set(bool down) {
    // A repeat of the present state is used up without marking a change, so a second down of a
    // held key is no new press.
    if (down == held) return true;
    if (changed) return false;
    held = down;
    changed = true;
    return true;
  }
};

struct State {
  /// Each gives false when it must wait for the next step.
  std::deque<std::function<bool()>> news;
  std::vector<Touch> touches;
  Vec2 pointer{0}, motion{0};
  float wheel = 0;
  std::array<Switch, 2> buttons;
  std::array<Switch, static_cast<size_t>(Key::Z) + 1> keys;
  std::string typed;
  bool touchScreen = false;
  int covers = 0;
  /// `covered` follows `covers` between presses; `muted` is the rest of such a step, after the widgets.
  bool covered = false, muted = false, backUnderCover = false;
};
Static<State> state;

Switch& SwitchOf(MouseButton button) { return state.buttons.at(static_cast<size_t>(button)); }
Switch& SwitchOf(Key key) { return state.keys.at(static_cast<size_t>(key)); }

// Gives a copy, and while muted a blank one, neither held nor changed, so the real switch keeps
// its state for the next step.
template <class Control>
Switch Heard(Control control) {
  return state.muted ? Switch() : SwitchOf(control);
}

bool IsOver(const Touch& touch) { return touch.phase == Touch::Phase::Ended || touch.phase == Touch::Phase::Cancelled; }

void MovePointer(Vec2 position) {
  state.motion += position - state.pointer;
  state.pointer = position;
}

bool BeginTouch(int finger, Vec2 position) {
  // The first touch presses the left button too, and waits if that has already changed in this
  // step. The pointer is set without `MovePointer`, so a tap far from its last place adds no
  // motion.
  if (state.touches.empty()) {
    if (!SwitchOf(MouseButton::Left).Set(true)) return false;
    state.pointer = position;
  }
  state.touches.push_back({finger, position, Vec2(0), Touch::Phase::Began});
  return true;
}

bool ApplyFinger(int finger, Vec2 position, Touch::Phase phase) {
  const auto touch = std::ranges::find(state.touches, finger, &Touch::finger);
  // A finger that is not listed can only begin; its moves and ends are used up with no effect.
  if (touch == state.touches.end()) return phase != Touch::Phase::Began || BeginTouch(finger, position);
  // A press is seen where it happened, and a release likewise.
  if (touch->phase == Touch::Phase::Began || IsOver(*touch)) return false;
  if (phase == Touch::Phase::Began) return true;
  // Moves add up within a step: from x 10 to 12 and then 15 gives a delta of 5.
  touch->delta += position - touch->position;
  touch->position = position;
  touch->phase = phase;
  if (touch == state.touches.begin()) MovePointer(position);
  // With two fingers down, lifting one leaves the button held.
  if (std::ranges::all_of(state.touches, IsOver)) SwitchOf(MouseButton::Left).Set(false);
  return true;
}

}  // namespace

const std::vector<Touch>& Input::Touches() {
  static const std::vector<Touch> kNone;
  return state.muted ? kNone : state.touches;
}
Vec3 Input::Pointer() { return {state.pointer, 0}; }
Vec2 Input::PointerMotion() { return state.muted ? Vec2(0) : state.motion; }
float Input::Wheel() { return state.muted ? 0 : state.wheel; }
bool Input::IsHeld(MouseButton button) { return Heard(button).held; }
bool Input::WentDown(MouseButton button) { return Heard(button).changed && IsHeld(button); }
bool Input::WentUp(MouseButton button) { return Heard(button).changed && !IsHeld(button); }
bool Input::IsHeld(Key key) { return Heard(key).held; }
bool Input::WentDown(Key key) { return Heard(key).changed && IsHeld(key); }
bool Input::WentUp(Key key) { return Heard(key).changed && !IsHeld(key); }
const std::string& Input::Typed() { return state.typed; }
bool Input::HasTouchScreen() { return state.touchScreen; }

void InputCover::Add() { ++state.covers; }
void InputCover::Remove() { --state.covers; }
bool InputCover::TakeBackKey() { return std::exchange(state.backUnderCover, false); }

void InputCover::TakeEffect() {
  // Read before `muted` is set, as `WentUp` would hear nothing after it.
  state.backUnderCover = state.covered && Input::WentUp(Key::Back);
  state.muted = state.covered;
}

void InputFeed::SetTouchScreen(bool present) { state.touchScreen = present; }

void InputFeed::MoveMouse(Vec2 position) {
  state.news.emplace_back([position] {
    if (!state.touches.empty()) return ApplyFinger(kMouseFinger, position, Touch::Phase::Moved);
    MovePointer(position);
    return true;
  });
}

void InputFeed::SetButton(MouseButton button, bool down) {
  state.news.emplace_back([button, down] {
    if (button != MouseButton::Left) return SwitchOf(button).Set(down);
    // The pointer is read when the entry runs, so moves queued before the click have already been
    // applied.
    return ApplyFinger(kMouseFinger, state.pointer, down ? Touch::Phase::Began : Touch::Phase::Ended);
  });
}

void InputFeed::TurnWheel(float notches) {
  state.news.emplace_back([notches] {
    state.wheel += notches;
    return true;
  });
}

void InputFeed::SetFinger(int finger, Vec2 position, Touch::Phase phase) {
  state.news.emplace_back([=] { return ApplyFinger(finger, position, phase); });
}

void InputFeed::SetKey(Key key, bool down) {
  state.news.emplace_back([key, down] { return SwitchOf(key).Set(down); });
}

void InputFeed::Type(std::string text) {
  state.news.emplace_back([text = std::move(text)] {
    state.typed += text;
    return true;
  });
}

void InputFeed::Apply() {
  // Ended touches go first: below, each remaining phase becomes Stationary, which would bring them
  // back to life, and a finished press would hold up the change of `covered`.
  std::erase_if(state.touches, IsOver);
  state.muted = false;
  // If a cover comes in mid-drag, `covers` is 1 but `covered` stays false until the touch has gone
  // and Back is up.
  if (state.touches.empty() && !SwitchOf(Key::Back).held) state.covered = state.covers > 0;
  for (Touch& touch : state.touches) {
    touch.phase = Touch::Phase::Stationary;
    touch.delta = Vec2(0);
  }
  for (Switch& button : state.buttons) button.changed = false;
  for (Switch& key : state.keys) key.changed = false;
  state.motion = Vec2(0);
  state.wheel = 0;
  state.typed.clear();
  while (!state.news.empty() && state.news.front()()) state.news.pop_front();
}
