/*
 * Turns the bank's rows of patterns into a list that gives a `SoundItem` its clip, which
 * `SoundManager` reads to fill its pool. The work is done once, in `Validate`, and `Entries` is to
 * be read after it.
 */
#include "ui/sound/sound_bank.h"

#include <iterator>
#include <sstream>

#include "engine/assets/content.h"
#include "engine/assets/describe.h"

REGISTER_CLASS(SoundBank, Asset);

namespace {

std::string Lowered(std::string text) {
  // `std::tolower` is undefined for a negative `char`, hence the cast.
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return text;
}

std::vector<std::string> Words(const std::string& pattern) {
  std::istringstream stream(Lowered(pattern));
  return {std::istream_iterator<std::string>(stream), {}};
}

bool Matches(const std::vector<std::string>& words, const std::string& markedName) {
  return std::ranges::any_of(words,
                             [&](const std::string& word) { return markedName.find(word) != std::string::npos; });
}

}  // namespace

void SoundBank::Row::Describe(ClassInfo<Row>& info) { info.Field("clip", &Row::clip).Field("words", &Row::words); }

void SoundBank::Describe(ClassInfo<SoundBank>& info) {
  info.Field("folder", &SoundBank::folder)
      .Field("interface", &SoundBank::interfaceWords)
      .Field("clips", &SoundBank::rows);
}

void SoundBank::Validate() {
  std::vector<std::pair<std::vector<std::string>, AudioClip>> choices;
  for (const Row& row : rows) {
    choices.emplace_back(Words(row.words), AudioClip::At(Content::Locate(folder + "/" + row.clip, {}, ".ogg")));
  }
  const std::vector<std::string> ofInterface = Words(interfaceWords);
  for (const EnumEntry& sound : EnumTable<SoundItem>::Entries()) {
    // The marks let a word hold to an end of the name: `Pickup_Gameplay_1` becomes
    // `^pickup_gameplay_1$`, which `^pickup` and `gameplay` match but `gameplay$` doesn't.
    const std::string marked = "^" + Lowered(sound.name) + "$";
    // The first row that matches wins, so a narrow pattern must stand above a broad one.
    const auto choice = std::ranges::find_if(choices, [&](const auto& row) { return Matches(row.first, marked); });
    if (choice != choices.end())
      entries.push_back({SoundItem{sound.value}, choice->second, Matches(ofInterface, marked)});
  }
}
