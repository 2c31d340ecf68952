/*
 * Translates one SDL event at a time into calls on `InputFeed`. Keys and pad buttons end up as the
 * same game keys, so the game need not know which was pressed. Positions are turned into screen
 * pixels counted from the bottom, whereas SDL counts from the top. Mouse buttons and fingers also
 * switch the touch screen flag, so the latest of them decides it.
 */
#include "engine/render/window/input_events.h"

#include <SDL.h>

#include <map>

#include "engine/core/camera.h"
#include "engine/input/input.h"

namespace {

void FeedKey(const SDL_KeyboardEvent& event) {
  static const std::map<SDL_Keycode, Key> kKeys{
      {SDLK_ESCAPE, Key::Back},     {SDLK_AC_BACK, Key::Back}, {SDLK_RETURN, Key::Submit}, {SDLK_KP_ENTER, Key::Submit},
      {SDLK_LEFT, Key::Left},       {SDLK_RIGHT, Key::Right},  {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
      {SDLK_BACKSPACE, Key::Erase}, {SDLK_SPACE, Key::Space}};
  const SDL_Keycode code = event.keysym.sym;
  const bool down = event.state == SDL_PRESSED;
  // SDL's letter codes are consecutive, and `Key` must list its letters the same way: `SDLK_c` is
  // 2 past `SDLK_a` and so becomes `Key::A` + 2.
  if (code >= SDLK_a && code <= SDLK_z) {
    InputFeed::SetKey(static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a), down);
  } else if (kKeys.contains(code)) {
    InputFeed::SetKey(kKeys.at(code), down);
  }
}

void FeedPadButton(const SDL_ControllerButtonEvent& event) {
  static const std::map<int, Key> kKeys{
      {SDL_CONTROLLER_BUTTON_A, Key::Submit},       {SDL_CONTROLLER_BUTTON_B, Key::Back},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down}};
  // Buttons without an entry are ignored; looking them up with `at` would throw.
  if (kKeys.contains(event.button)) InputFeed::SetKey(kKeys.at(event.button), event.state == SDL_PRESSED);
}

void FeedFinger(const SDL_TouchFingerEvent& event, Touch::Phase phase) {
  // A laptop's touch pad reports fingers too, but moves the mouse.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  InputFeed::SetTouchScreen(true);
  // SDL's finger ids have 64 bits. The mask keeps the low 31, so the result fits an `int` and is
  // not negative.
  const int finger = static_cast<int>(event.fingerId & std::numeric_limits<int>::max());
  // SDL gives fingers as fractions of the window, so no pixel density is needed: 0.25 from the top
  // of 1000 pixels is 750 from the bottom.
  InputFeed::SetFinger(finger, Vec2(event.x, 1 - event.y) * Screen::Size(), phase);
}

void FeedMouseAt(int x, int y, Vec2 pixelsPerPoint) {
  // The half aims at the middle of the point: 10 at a density of 2 becomes 21, not 20.
  const Vec2 fromTop = (Vec2(x, y) + 0.5f) * pixelsPerPoint;
  InputFeed::MoveMouse({fromTop.x, Screen::Size().y - fromTop.y});
}

void FeedMouseButton(const SDL_MouseButtonEvent& event, Vec2 pixelsPerPoint) {
  if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
  // A press shows that the mouse is in use; mere movement leaves the flag alone.
  InputFeed::SetTouchScreen(false);
  // Moves first, so that the press counts where it happened even if no motion event came before
  // it.
  FeedMouseAt(event.x, event.y, pixelsPerPoint);
  InputFeed::SetButton(event.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right,
                       event.state == SDL_PRESSED);
}

}  // namespace

void FeedInput(const SDL_Event& event, Vec2 pixelsPerPoint) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return FeedMouseAt(event.motion.x, event.motion.y, pixelsPerPoint);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return FeedMouseButton(event.button, pixelsPerPoint);
    case SDL_MOUSEWHEEL:
      return InputFeed::TurnWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
      return FeedFinger(event.tfinger, Touch::Phase::Began);
    case SDL_FINGERMOTION:
      return FeedFinger(event.tfinger, Touch::Phase::Moved);
    case SDL_FINGERUP:
      return FeedFinger(event.tfinger, Touch::Phase::Ended);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return FeedKey(event.key);
    case SDL_TEXTINPUT:
      return InputFeed::Type(event.text.text);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return FeedPadButton(event.cbutton);
    case SDL_CONTROLLERDEVICEADDED:
      // SDL sends button events only for controllers that have been opened. Here `which` is a
      // device index, but on removal it is an instance id, hence the lookup there.
      SDL_GameControllerOpen(event.cdevice.which);
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      return SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
    default:
      return;
  }
}
