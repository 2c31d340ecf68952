// Conditions on where a thing stands, for things that move by themselves and must be caught in a place.
#include "engine/core/scene.h"
#include "playtest/script.h"

// `between T FROM TO`: T's world x lies strictly between the two.
PLAY_CONDITION(between) {
  const float x = Driver::Object(words[0])->Position().x;
  found = fmt::format("x {}", x);
  return x > words.Number(1) && x < words.Number(2);
}
