// The script lines and conditions that need only the engine.
#include "engine/assets/class_data.h"
#include "engine/assets/enum_names.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "playtest/script.h"

namespace {

constexpr double kNumberTolerance = 1e-3;

// Only the first letter is raised, so "space" finds Space, but the rest must match the enum's
// spelling. An empty name throws from at().
Key KeyNamed(std::string name) {
  name.at(0) = static_cast<char>(std::toupper(name[0]));
  const auto key = ParseEnum<Key>(name);
  if (!key) throw PlayError("there is no key " + name);
  return *key;
}

}  // namespace

PLAY_LINE(start) { driver.Start(); }
PLAY_LINE(quit) { driver.Quit(); }
PLAY_LINE(restart) {
  driver.Quit();
  driver.Start();
}
PLAY_LINE(away) { driver.Away(words.Number(0)); }
PLAY_LINE(wait) { driver.Wait(words.Number(0)); }
PLAY_LINE(include) { driver.RunFile(words[0]); }

PLAY_LINE(tap) {
  // Taps each named target in turn. The loop runs at least once, so a bare "tap" still reaches Tap
  // and is not passed over in silence.
  for (size_t i = 0; i < std::max<size_t>(words.Count(), 1); ++i) driver.Tap(words[i]);
}
PLAY_LINE(drag) { driver.Drag(words[0], words[1], words.NumberOr(2, Driver::kDragSeconds)); }
PLAY_LINE(turn) { driver.Turn(words[0], words[1], static_cast<float>(words.Number(2))); }
PLAY_LINE(press) { driver.Press(driver.Aim(words[0])); }
PLAY_LINE(move) { driver.Move(driver.Aim(words[0]), words.NumberOr(1, 0)); }
PLAY_LINE(release) { driver.Release(); }
PLAY_LINE(zoom) { driver.Zoom(static_cast<float>(words.Number(0))); }
PLAY_LINE(ready) { driver.WaitUntilReady(); }
PLAY_LINE(key) {
  driver.BeginGesture();
  // One step with the key down and one with it up, so the game sees both the press and the
  // release.
  for (const bool down : {true, false}) {
    InputFeed::SetKey(KeyNamed(words[0]), down);
    driver.Step();
  }
}

PLAY_LINE(expect) {
  std::string found;
  // A condition may leave what it saw in `found`, which makes the better message.
  if (!Evaluate(driver, words, found)) throw PlayError(found.empty() ? "it is not so" : "found " + found);
}
PLAY_LINE(until) {
  std::string found;
  try {
    // Each try writes to the same `found`, so when the wait fails, the error ends with the last
    // value seen.
    driver.WaitUntil([&] { return Evaluate(driver, words, found); }, words.Joined());
  } catch (const PlayError& error) {
    throw PlayError(error.what() + (found.empty() ? "" : "; found " + found));
  }
}

PLAY_CONDITION(shown) { return static_cast<bool>(Scene::Find(words[0])); }
PLAY_CONDITION(reaction) { return driver.Happened("reaction", words[0]); }
PLAY_CONDITION(sound) { return driver.Happened("sound", words[0]); }
PLAY_CONDITION(event) { return driver.Happened("event", words[0]); }
// Part of a logged line is enough here, while the other kinds must match as a whole.
PLAY_CONDITION(log) { return driver.Happened("log", words[0], /*whole=*/false); }

PLAY_CONDITION(field) {
  // Splits at the first dot: "Image.color.r" means the field color.r of the class Image.
  const size_t dot = words[1].find('.');
  const ClassData& wanted = ClassData::Named(words[1].substr(0, dot));
  for (const auto& component : Driver::Object(words[0])->Components()) {
    // The first component that can be cast to the class decides, and later ones are not looked at.
    if (!wanted.cast(component.get())) continue;
    const FieldPlace field = FindField(*component, words[1].substr(dot + 1));
    const Value value = field.ops->write(field.address);
    found = value.IsString() ? value.String() : value.ToJson();
    // Numbers may differ by less than 0.001, so 0.4314 passes for 0.431. Anything else must equal
    // the word exactly, with strings compared without quotes and other values as JSON.
    return value.IsNumber() ? std::abs(value.Double() - words.Number(2)) < kNumberTolerance : found == words[2];
  }
  // A missing component is an error in the script and not just a condition that is false.
  throw PlayError(fmt::format("{} has no {}", words[0], wanted.name));
}
