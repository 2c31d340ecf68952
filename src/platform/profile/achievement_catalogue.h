// The achievements as the game service knows them: what each is called and how many steps it takes.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

class AchievementCatalogue : public Asset {
 public:
  struct Entry {
    static void Describe(ClassInfo<Entry>& info);

    /// In the device's language.
    std::string Title() const;

    std::string id;
    /// The key of a card text, in which "###" stands for `count`.
    std::string title;
    int count = 1;
    int steps = 1;
  };

  static void Describe(ClassInfo<AchievementCatalogue>& info);
  static const AchievementCatalogue& Shipped();

  /// Throws for an id that is not listed.
  const Entry& At(const std::string& id) const;

  std::vector<Entry> achievements;
};
