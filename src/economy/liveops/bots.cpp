/*
 * Makes up leaderboard entries for bots, and separately keeps imported profiles that can be read
 * from JSON and logged as JSON. A bot's score, name, suffix and avatar are drawn in that order
 * from the caller's Random, so changing the order changes which bots a given sequence yields.
 */
#include "economy/liveops/bots.h"

#include "engine/assets/describe.h"
#include "engine/text/unicode.h"

REGISTER_CLASS(BotRoster, Asset);
REGISTER_CLASS(BotsData, Asset);

namespace {

/// The last bot is easy to pass, so that a newcomer has somewhere to climb.
constexpr int kTokenScore = 5;
constexpr int kBestRank = 5;
constexpr int kScoreStep = 100;
constexpr int kScoreSpread = 200;
constexpr int kPercentWithLongNumber = 10;
constexpr int kPercentWithShortNumber = 20;

// The fifth bot from the end draws from 400 up to 600, the second from the end from 100 up to 300.
// The ranges overlap, so a bot made later can still beat an earlier one. The last bot, and those
// made while more than five are left, get the token score.
int DrawScore(int botsLeft, Random& random) {
  if (botsLeft < 2 || botsLeft > kBestRank) return kTokenScore;
  const int least = (botsLeft - 1) * kScoreStep;
  return random.Range(least, least + kScoreSpread);
}

// One roll decides the form: below 10 the number is joined to the name, as in "Ann57", from 10 to
// 29 it follows a space, as in "Ann 57", and from 30 on there is none.
std::string DrawSuffix(Random& random) {
  const int percent = random.Range(0, 100);
  if (percent < kPercentWithLongNumber) return std::to_string(random.Range(10, 999));
  if (percent < kPercentWithLongNumber + kPercentWithShortNumber) return " " + std::to_string(random.Range(1, 100));
  return "";
}

}  // namespace

void BotRoster::Describe(ClassInfo<BotRoster>& info) {
  info.Field("botNicknames", &BotRoster::botNicknames).Field("botAvatarURLs", &BotRoster::botAvatarURLs);
}

// ReturnBotData picks from both lists without looking whether they are empty, so it relies on this
// check.
void BotRoster::Validate() {
  if (botNicknames.empty() || botAvatarURLs.empty()) throw ContentError("bots need at least one name and one avatar");
}

LeaderboardPerson BotRoster::ReturnBotData(int botsLeft, Random& random) const {
  LeaderboardPerson bot{.statValue = DrawScore(botsLeft, random), .isBot = true};
  bot.displayName = random.Pick(botNicknames);
  bot.displayName += DrawSuffix(random);
  bot.avatarLocation = random.Pick(botAvatarURLs);
  return bot;
}

void SingleBotData::Describe(ClassInfo<SingleBotData>& info) {
  info.Field("First_Name", &SingleBotData::First_Name)
      .Field("Last_Name", &SingleBotData::Last_Name)
      .Field("Gender", &SingleBotData::Gender)
      .Field("Country", &SingleBotData::Country)
      .Field("Ages", &SingleBotData::Ages)
      .Field("Image_URL", &SingleBotData::Image_URL);
}

void AllBotsData::Describe(ClassInfo<AllBotsData>& info) { info.Field("listOfBots", &AllBotsData::listOfBots); }

void BotsData::Describe(ClassInfo<BotsData>& info) { info.Field("allBotsData", &BotsData::allBotsData); }

void BotsData::LoadJson(const std::string& dataAsJson) {
  // Parsed into a fresh object first, so a text that ReadJson turns down leaves the present
  // profiles as they were.
  if (AllBotsData parsed; ReadJson(parsed, dataAsJson)) allBotsData = std::move(parsed);
}

void BotsData::SetUpJson() const { Log::Info("{}", WriteJson(allBotsData)); }

void BotsData::FixAvatarLinks() {
  // "s1600/a.png" becomes "s128/a.png". A second run finds nothing more to replace.
  for (SingleBotData& bot : allBotsData.listOfBots) bot.Image_URL = ReplaceAll(bot.Image_URL, "s1600", "s128");
}
