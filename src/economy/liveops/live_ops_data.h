// The settings of the live event: who may join, how long it lasts, what a level scores and what a place wins.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

/// The event's length in hours, and the test that gives two groups of players different lengths.
struct LiveOpsABTesting {
  enum class Value { A, B, Default };

  static void Describe(ClassInfo<LiveOpsABTesting>& info);

  bool testOn = false;
  bool testWorkDayOn = false;
  bool testWeekendOn = false;
  Value valueWorkdayEvent = Value::Default;
  int WorkdayEventLengthA = 0;
  int WorkdayEventLengthB = 0;
  Value valueWeekendEvent = Value::Default;
  int WeekendEventLengthA = 0;
  int WeekendEventLengthB = 0;
  int WorkdayEventLengthDefault = 0;
  int WeekendEventLengthDefault = 0;
};

struct LiveOpsReward {
  enum class ItemType { Coins, Hints, Skips };

  static void Describe(ClassInfo<LiveOpsReward>& info);

  ItemType itemType = ItemType::Coins;
  int amount = 0;
};

/// A level finished in less than `maxtime` seconds is worth `score`.
struct LiveOpsTimeScore {
  static void Describe(ClassInfo<LiveOpsTimeScore>& info);

  float maxtime = 0;
  int score = 0;
};

struct LiveOpsField {
  static void Describe(ClassInfo<LiveOpsField>& info);

  std::string LiveOpsName;
  LiveOpsABTesting liveOpsSettings;
  bool eventActive = false;
  int numberToStartEvent = 0;
  int maxNumberToStartEvent = 0;
  int maxParticipantsPerTable = 0;
  int initialNumberOfBotsPerTable = 0;
  int scoreForSkippedLevel = 0;
  int scoreForRepeatLevel = 0;
  int scoreMinimum = 0;
  /// For how long a new table takes players; below 1 there is no limit.
  int userApplicationTimeLimitInMinutes = 0;
  /// Events of minutes in place of days, in a database root of their own.
  bool devTestActive = false;
  std::vector<LiveOpsReward> reward1stPlace, reward2ndPlace, reward3rdPlace, rewardNthPlace;
  std::vector<LiveOpsReward> workdayreward1stPlace, workdayreward2ndPlace, workdayreward3rdPlace, workdayrewardNthPlace;
  std::vector<LiveOpsTimeScore> scoresScheme;
};

class LiveOpsData : public Asset {
 public:
  struct Field {
    static void Describe(ClassInfo<Field>& info);

    std::vector<LiveOpsField> liveOpsList;
  };

  static void Describe(ClassInfo<LiveOpsData>& info);

  /// The first entry, which is the one in force. With none, the settings of an event that is switched off.
  const LiveOpsField& Current() const;
  std::string GetJson() const;
  /// The text has the form of `Field`.
  /// False, with nothing changed, when the JSON does not fit.
  bool LoadFromJson(const std::string& json);
  void SetUpJson() const;

  Field field;
};
