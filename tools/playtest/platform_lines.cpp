// The script lines and conditions for stored preferences and settings.
#include <charconv>

#include "platform/platform.h"
#include "playtest/script.h"

namespace {

PreferenceStore::Entry EntryOf(const std::string& text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error == std::errc() && end == text.data() + text.size()) return number;
  return text;
}

/// Only one may have the store open, so a running game's own is used.
template <class Work>
auto WithPreferences(Driver& driver, Work work) {
  if (driver.IsRunning()) return work(Platform::Get().preferences);
  std::filesystem::create_directories(driver.options.dataFolder);
  PreferenceStore store(driver.options.dataFolder);
  return work(store);
}

}  // namespace

/// With no value, the key is removed, as the game removes a flag that it clears.
PLAY_LINE(pref) {
  WithPreferences(driver, [&](PreferenceStore& store) {
    words.Count() < 2 ? store.Delete(words[0]) : store.Set(words[0], EntryOf(words[1]));
  });
}

PLAY_LINE(setting) {
  std::string value = words[1];
  if (const auto file = driver.scriptFolder / value; words[0] == "remoteConfig" && is_regular_file(file)) {
    value = absolute(file);
  }
  try {
    Settings::Store(driver.options.dataFolder, words[0], value);
  } catch (const std::exception& error) {
    throw PlayError(error.what());
  }
  if (driver.IsRunning()) Platform::Get().settings = Settings::Load(driver.options.dataFolder);
}

PLAY_CONDITION(pref) {
  return WithPreferences(driver, [&](const PreferenceStore& store) {
    const PreferenceStore::Entry* entry = store.Find(words[0]);
    found = entry ? std::visit([](const auto& value) { return fmt::to_string(value); }, *entry) : "no such preference";
    return entry && (words.Count() < 2 || found == words[1]);
  });
}
