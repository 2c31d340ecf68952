/*
 * Finds the player in the table and ranks it by score.
 */
#include "economy/liveops/leaderboard_people.h"

#include "engine/assets/describe.h"

REGISTER_CLASS(LeaderboardPeopleSO, Asset);

LeaderboardPerson* LeaderboardPeopleSO::LocalPerson() {
  const auto found = std::ranges::find(listOfPeople, true, &LeaderboardPerson::isLocalPerson);
  return found == listOfPeople.end() ? nullptr : &*found;
}

std::vector<LeaderboardPerson> LeaderboardPeopleSO::Rank() {
  std::ranges::stable_sort(listOfPeople, std::greater(), [](const LeaderboardPerson& person) {
    return std::pair(person.statValue, person.isLocalPerson);
  });
  std::vector<LeaderboardPerson> ranked;
  std::set<std::string> seen;
  for (const LeaderboardPerson& person : listOfPeople) {
    // The list is sorted by now, so of several records with one id the best is kept: scores 50 and
    // 30 leave the 50.
    if (seen.insert(person.playfabID).second) ranked.push_back(person);
  }
  return ranked;
}
