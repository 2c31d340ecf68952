// The bots that fill a new table, so that nobody competes alone. Their scores never change.
#pragma once

#include "economy/liveops/leaderboard_people.h"

class Random;

class BotRoster : public Asset {
 public:
  static void Describe(ClassInfo<BotRoster>& info);
  void Validate() override;

  /// `botsLeft` includes this one; the earlier a bot is made, the better its score.
  LeaderboardPerson ReturnBotData(int botsLeft, Random& random) const;

 private:
  std::vector<std::string> botNicknames;
  std::vector<std::string> botAvatarURLs;
};

struct SingleBotData {
  static void Describe(ClassInfo<SingleBotData>& info);

  std::string First_Name, Last_Name, Gender, Country, Ages, Image_URL;
};

struct AllBotsData {
  static void Describe(ClassInfo<AllBotsData>& info);

  std::vector<SingleBotData> listOfBots;
};

/// Imported profiles, for whoever writes a roster. The game itself draws from a `BotRoster`.
class BotsData : public Asset {
 public:
  static void Describe(ClassInfo<BotsData>& info);

  void LoadJson(const std::string& dataAsJson);
  void SetUpJson() const;
  /// Turns links to full-size pictures into links to thumbnails.
  void FixAvatarLinks();

  AllBotsData allBotsData;
};
