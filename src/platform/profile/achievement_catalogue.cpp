#include "platform/profile/achievement_catalogue.h"

#include "engine/assets/describe.h"

REGISTER_CLASS(AchievementCatalogue, Asset);

void AchievementCatalogue::Entry::Describe(ClassInfo<Entry>& info) {
  info.Field("id", &Entry::id)
      .Field("title", &Entry::title)
      .Field("description", &Entry::description)
      .Field("steps", &Entry::steps);
}

void AchievementCatalogue::Describe(ClassInfo<AchievementCatalogue>& info) {
  info.Field("achievements", &AchievementCatalogue::achievements);
}

const AchievementCatalogue& AchievementCatalogue::Shipped() {
  return *Assets::Load<AchievementCatalogue>("platform/profile/achievement_catalogue");
}

const AchievementCatalogue::Entry& AchievementCatalogue::At(const std::string& id) const {
  const auto found = std::ranges::find(achievements, id, &Entry::id);
  if (found == achievements.end()) throw std::runtime_error("there is no achievement " + id);
  return *found;
}
