// The player's table of the live event, as it was last loaded.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

/// Stands in for the avatar address of somebody who has none.
inline constexpr const char* kNoAvatar = "localAvatar";

struct LeaderboardPerson {
  std::string displayName;
  std::string avatarLocation;
  /// The id of the row's record in the database.
  std::string playfabID;
  /// The score.
  int statValue = 0;
  bool isLocalPerson = false;
  bool isBot = false;
  /// Has taken the prize.
  bool finished = false;
};

class LeaderboardPeopleSO : public Asset {
 public:
  /// Null when the player is not in the table. Not to be kept.
  LeaderboardPerson* LocalPerson();
  /// Sorts the list, best first and the player first among equals, and gives it with each record only once.
  std::vector<LeaderboardPerson> Rank();

  std::vector<LeaderboardPerson> listOfPeople;
};
