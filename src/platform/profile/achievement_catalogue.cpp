/*
 * Describes the catalogue's fields to the asset system, loads the shipped catalogue, and finds
 * entries in it by a linear search.
 */
#include "platform/profile/achievement_catalogue.h"

#include "engine/assets/describe.h"
#include "platform/cards/service_card.h"

REGISTER_CLASS(AchievementCatalogue, Asset);

void AchievementCatalogue::Entry::Describe(ClassInfo<Entry>& info) {
  info.Field("id", &Entry::id)
      .Field("title", &Entry::title)
      .Field("count", &Entry::count)
      .Field("steps", &Entry::steps);
}

std::string AchievementCatalogue::Entry::Title() const {
  constexpr std::string_view kPlaceholder = "###";
  std::string text = ServiceCard::Translate(title);
  // The search runs on the translated text, since a translation may put the number elsewhere. "Win
  // ### games" with a count of 5 has its place at 4 and gives "Win 5 games"; only the first ### is
  // replaced.
  const std::size_t place = text.find(kPlaceholder);
  if (place == std::string::npos) return text;
  return fmt::format("{}{}{}", text.substr(0, place), count, text.substr(place + kPlaceholder.size()));
}

void AchievementCatalogue::Describe(ClassInfo<AchievementCatalogue>& info) {
  info.Field("achievements", &AchievementCatalogue::achievements);
}

const AchievementCatalogue& AchievementCatalogue::Shipped() {
  return *Assets::Load<AchievementCatalogue>("platform/profile/achievement_catalogue");
}

const AchievementCatalogue::Entry& AchievementCatalogue::At(const std::string& id) const {
  // With a repeated id the first entry wins.
  const auto found = std::ranges::find(achievements, id, &Entry::id);
  if (found == achievements.end()) throw std::runtime_error("there is no achievement " + id);
  return *found;
}
