/*
 * Binds the event's settings to the names under which they are described, and moves them to and
 * from JSON. Each Describe pairs a string with a member, and LiveOpsData nests the structures: the
 * asset holds a Field, which holds the list of events. LoadFromJson replaces the contents of that
 * Field, and Current then gives the other classes the entry to work with.
 */
#include "economy/liveops/live_ops_data.h"

#include "engine/assets/describe.h"

REGISTER_CLASS(LiveOpsData, Asset);

void LiveOpsABTesting::Describe(ClassInfo<LiveOpsABTesting>& info) {
  info.Field("testOn", &LiveOpsABTesting::testOn)
      .Field("testWorkDayOn", &LiveOpsABTesting::testWorkDayOn)
      .Field("testWeekendOn", &LiveOpsABTesting::testWeekendOn)
      .Field("valueWorkdayEvent", &LiveOpsABTesting::valueWorkdayEvent)
      .Field("WorkdayEventLengthA", &LiveOpsABTesting::WorkdayEventLengthA)
      .Field("WorkdayEventLengthB", &LiveOpsABTesting::WorkdayEventLengthB)
      .Field("valueWeekendEvent", &LiveOpsABTesting::valueWeekendEvent)
      .Field("WeekendEventLengthA", &LiveOpsABTesting::WeekendEventLengthA)
      .Field("WeekendEventLengthB", &LiveOpsABTesting::WeekendEventLengthB)
      .Field("WorkdayEventLengthDefault", &LiveOpsABTesting::WorkdayEventLengthDefault)
      .Field("WeekendEventLengthDefault", &LiveOpsABTesting::WeekendEventLengthDefault);
}

void LiveOpsReward::Describe(ClassInfo<LiveOpsReward>& info) {
  info.Field("itemType", &LiveOpsReward::itemType).Field("amount", &LiveOpsReward::amount);
}

void LiveOpsTimeScore::Describe(ClassInfo<LiveOpsTimeScore>& info) {
  info.Field("maxtime", &LiveOpsTimeScore::maxtime).Field("score", &LiveOpsTimeScore::score);
}

// The weekend and workday prizes are separate lists under separate names. The controller repeats
// these eight names as stems of its preference keys, but as strings of its own, so a rename here
// does not carry over.
void LiveOpsField::Describe(ClassInfo<LiveOpsField>& info) {
  info.Field("LiveOpsName", &LiveOpsField::LiveOpsName)
      .Field("liveOpsSettings", &LiveOpsField::liveOpsSettings)
      .Field("eventActive", &LiveOpsField::eventActive)
      .Field("numberToStartEvent", &LiveOpsField::numberToStartEvent)
      .Field("maxNumberToStartEvent", &LiveOpsField::maxNumberToStartEvent)
      .Field("maxParticipantsPerTable", &LiveOpsField::maxParticipantsPerTable)
      .Field("initialNumberOfBotsPerTable", &LiveOpsField::initialNumberOfBotsPerTable)
      .Field("scoreForSkippedLevel", &LiveOpsField::scoreForSkippedLevel)
      .Field("scoreForRepeatLevel", &LiveOpsField::scoreForRepeatLevel)
      .Field("scoreMinimum", &LiveOpsField::scoreMinimum)
      .Field("userApplicationTimeLimitInMinutes", &LiveOpsField::userApplicationTimeLimitInMinutes)
      .Field("devTestActive", &LiveOpsField::devTestActive)
      .Field("reward1stPlace", &LiveOpsField::reward1stPlace)
      .Field("reward2ndPlace", &LiveOpsField::reward2ndPlace)
      .Field("reward3rdPlace", &LiveOpsField::reward3rdPlace)
      .Field("rewardNthPlace", &LiveOpsField::rewardNthPlace)
      .Field("workdayreward1stPlace", &LiveOpsField::workdayreward1stPlace)
      .Field("workdayreward2ndPlace", &LiveOpsField::workdayreward2ndPlace)
      .Field("workdayreward3rdPlace", &LiveOpsField::workdayreward3rdPlace)
      .Field("workdayrewardNthPlace", &LiveOpsField::workdayrewardNthPlace)
      .Field("scoresScheme", &LiveOpsField::scoresScheme);
}

void LiveOpsData::Field::Describe(ClassInfo<Field>& info) { info.Field("liveOpsList", &Field::liveOpsList); }

void LiveOpsData::Describe(ClassInfo<LiveOpsData>& info) { info.Field("field", &LiveOpsData::field); }

// Returns a reference into the list, so do not keep it across LoadFromJson, which may rebuild the
// entries. The fallback lives as long as the program; its maximum of 0 levels means that
// CanUserOptInLiveOps admits nobody.
const LiveOpsField& LiveOpsData::Current() const {
  static const LiveOpsField kNoEvent;
  return field.liveOpsList.empty() ? kNoEvent : field.liveOpsList.front();
}

// Writes the whole asset, with `field` as the outer level, whereas LoadFromJson expects what lies
// inside it.
std::string LiveOpsData::GetJson() const { return WriteJson(*this); }

bool LiveOpsData::LoadFromJson(const std::string& json) {
  Log::Info("LIVE OPS PRE JSON : {}", WriteJson(field));
  // The result is kept until the second log line is written, so the settings appear before and
  // after the attempt even when it fails.
  const bool read = ReadJson(field, json);
  Log::Info("LIVE OPS POST JSON : {}", WriteJson(field));
  return read;
}

// Changes nothing; it only logs the current settings.
void LiveOpsData::SetUpJson() const { Log::Info("{}", WriteJson(field)); }
