/*
 * Seats the player at a shared table in the document database and keeps a local copy of its
 * people. Joining is a chain of routines: JoinTable finds or founds a table, RememberTable stores
 * its id, AddPlayer writes the player, and AddBots fills a new table before opening it to others.
 * Both ways lead to LoadUsersFromDatabase, whose origin picks the controller call that follows.
 * Scores pass through a stored unsent sum, so points of a failed write go out with a later one.
 * Paths need eventName and databaseKey set first.
 */
#include "economy/liveops/live_ops_tables.h"

#include "economy/liveops/bots.h"
#include "economy/liveops/live_ops_calendar.h"
#include "economy/liveops/live_ops_controller.h"
#include "economy/liveops/live_ops_database.h"
#include "economy/liveops/live_ops_keys.h"
#include "economy/moment_text.h"
#include "economy/wallet/amounts.h"
#include "economy/wallet/economy_manager.h"
#include "engine/assets/describe.h"
#include "engine/text/unicode.h"
#include "level/level_order.h"
#include "platform/storage/binary_date_string.h"
#include "platform/storage/prefs.h"
#include "scene/constants.h"
#include "services/analytics/event_logging_controller.h"

REGISTER_CLASS(LiveOpsTables, Component);

namespace {

constexpr const char* kTables = "tables";
constexpr const char* kPlayers = "players";
// Upper bound on the tables fetched for one join. If none of those fetched still takes players, a
// new table is founded.
constexpr int kTablesToConsider = 10;
constexpr int kTestEntryLimitMinutes = 10;
constexpr double kSecondsUntilRefresh = 30;

// The fields of the two kinds of document.
namespace LiveOpsTable {
constexpr const char* kCreated = "Created";
constexpr const char* kFull = "Full";
}  // namespace LiveOpsTable

namespace LiveOpsPlayerRecord {
constexpr const char* kName = "Name";
constexpr const char* kBot = "Bot";
constexpr const char* kScore = "Score";
constexpr const char* kMoneySpent = "MoneySpent";
constexpr const char* kFinished = "Finished";
constexpr const char* kAvatarUrl = "AvatarUrl";
constexpr const char* kTimeEntered = "TimeEntered";
}  // namespace LiveOpsPlayerRecord

const LiveOpsField& EventSettings() { return LiveOpsController::instance->Settings(); }

// Players may enter for a limited time after the table's creation. A limit below 1 means no limit,
// and Created is then not read at all. With a limit of 10 minutes, a table 600 seconds old still
// qualifies and one of 601 seconds does not.
bool TakesPlayers(const Document& table, Moment serverTime) {
  const LiveOpsField& settings = EventSettings();
  const int minutes = settings.devTestActive ? kTestEntryLimitMinutes : settings.userApplicationTimeLimitInMinutes;
  return minutes < 1 || SecondsBetween(table.Get<Moment>(LiveOpsTable::kCreated), serverTime) <= minutes * 60.0;
}

// The first match in the query's order wins. An empty result tells JoinTable to found a table.
std::optional<std::string> FirstOpenTable(const std::vector<Document>& tables, Moment serverTime) {
  for (const Document& table : tables) {
    if (TakesPlayers(table, serverTime)) {
      Log::Info("<color=white>LIVEOPS, ISPOD LIMITA - UPADA U STARU TABELU</color>");
      return table.id;
    }
    Log::Info("<color=white>LIVEOPS, NIJE ISPOD LIMITA - PROVERI SLEDECU TABELU</color>");
  }
  if (tables.empty()) {
    Log::Info("<color=white>LIVEOPS, ZA EVENT NE POSTOJI NIJEDNA TABELA PRAVI NOVU</color>");
  } else {
    Log::Info("<color=white>LIVEOPS, NEMA NIJEDNA TABELA ISPOD LIMITA - PRAVI NOVU TABELU</color>");
  }
  return std::nullopt;
}

/// The player as they enter: a nameless one gets a number, and all start with the points of their current level.
LeaderboardPerson Newcomer(Random& random) {
  // The longer name is written back to the shared constant, so it no longer equals "Player" and
  // gets no second number on a later join.
  if (Constants::myPlayerName == "Player") Constants::myPlayerName += std::to_string(random.Range(1000, 1'000'000));
  Constants::LiveOpsScore = LiveOpsController::instance->PointsOfCurrentLevel();
  const std::string &name = Constants::myPlayerName, &avatar = Constants::myAvatarUrl;
  return {.displayName = name.empty() ? "Me" : name,
          .avatarLocation = avatar.empty() ? kNoAvatar : avatar,
          .playfabID = Constants::GetMyID(),
          .statValue = Constants::LiveOpsScore,
          .isLocalPerson = true};
}

DocumentFields RecordOf(const LeaderboardPerson& person) {
  // TimeEntered is text from the device's clock, unlike the table's Created, which the server
  // stamps. Nothing here compares the two.
  return {{LiveOpsPlayerRecord::kName, person.displayName},
          {LiveOpsPlayerRecord::kBot, person.isBot},
          {LiveOpsPlayerRecord::kScore, int64_t{person.statValue}},
          {LiveOpsPlayerRecord::kMoneySpent, int64_t{0}},
          {LiveOpsPlayerRecord::kFinished, false},
          {LiveOpsPlayerRecord::kAvatarUrl, person.avatarLocation},
          {LiveOpsPlayerRecord::kTimeEntered, MomentText(Clock::UtcNow())}};
}

LeaderboardPerson PersonOf(const Document& record) {
  // The document's id is the player's id, which is how the local person is recognised; a bot
  // carries the id the database gave it. The 64-bit score passes through SaturatedSum to fit the
  // smaller local field.
  return {.displayName = record.Get<std::string>(LiveOpsPlayerRecord::kName),
          .avatarLocation = record.Get<std::string>(LiveOpsPlayerRecord::kAvatarUrl),
          .playfabID = record.id,
          .statValue = SaturatedSum(record.Get<int64_t>(LiveOpsPlayerRecord::kScore), 0),
          .isLocalPerson = record.id == Constants::GetMyID(),
          .isBot = record.Get<bool>(LiveOpsPlayerRecord::kBot),
          .finished = record.Get<bool>(LiveOpsPlayerRecord::kFinished)};
}

void KeepUnsent(int points) {
  // Adds to what is already waiting instead of replacing it: 30 stored and 20 new points make 50.
  Prefs::SetInt(LiveOpsKeys::kUnsentScore, SaturatedSum(Prefs::GetInt(LiveOpsKeys::kUnsentScore), points));
}

void ReportCompletedEvent() {
  if (!EventLoggingController::instance) return;
  const int activeLevel = LevelOrder::instance->activeLevelIndex;
  // With a stored start level of 5 and an active index of 9, the report says 5, 10 and a
  // difference of 5.
  const int before = Prefs::GetInt(LiveOpsKeys::kStartLevel, activeLevel);
  const EconomyManager& economy = *EconomyManager::instance;
  EventLoggingController::instance->LogLiveEventCompleted(
      Prefs::GetInt(LiveOpsKeys::kGroupIndex), before, activeLevel + 1, activeLevel + 1 - before,
      SecondsBetween(Constants::LiveOpsEventStartTime, Constants::LiveOpsEventEndTime),
      economy.GetNumberOfMinigameSkipsUsedDuringLiveEvent(), economy.GetNumberOfHintsUsedDuringLiveEvent(),
      economy.GetNumberOfSkipsUsedDuringLiveEvent(),
      LiveOpsController::LifetimeEarnings() - Prefs::GetFloat(LiveOpsKeys::kStartRevenue));
}

}  // namespace

void LiveOpsTables::Describe(ClassInfo<LiveOpsTables>& info) {
  info.Field("liveOpsLeaderboardData", &LiveOpsTables::liveOpsLeaderboardData).Field("bots", &LiveOpsTables::bots);
  info.Operation("RefreshLiveOpsDatabase", &LiveOpsTables::RefreshLiveOpsDatabase)
      .Operation("CheckRefresh", &LiveOpsTables::CheckRefresh)
      .Operation("AddNewBots", &LiveOpsTables::AddNewBots);
}

// Built anew for each call, so it carries the present value of hasDatabase, not the one from when
// the component was created.
LiveOpsDatabase LiveOpsTables::Database() const { return LiveOpsDatabase(hasDatabase); }

const std::string& LiveOpsTables::GetRootCollectionName() {
  // Chosen at the first call and then kept, so a later change of devTestActive does not move a
  // running event to the other collection. The settings must therefore be in place before the
  // first call.
  if (rootCollection.empty()) rootCollection = EventSettings().devTestActive ? "test_users" : "live_ops";
  return rootCollection;
}

DocumentPath LiveOpsTables::EventPath() { return DocumentPath(GetRootCollectionName()) / eventName; }

// Meaningful only once RememberTable or RestoreJoinedEvent has filled databaseKey.
DocumentPath LiveOpsTables::TablePath() { return EventPath() / kTables / databaseKey; }

DocumentPath LiveOpsTables::OwnRecordPath() { return TablePath() / kPlayers / Constants::GetMyID(); }

// Reads the server's time, asks for tables that are not full and takes the first one young enough,
// or founds a new one. Nothing is stored until the table's id is settled, so an early return
// leaves the player without a table and free to opt in again.
Routine LiveOpsTables::JoinTable() {
  // A table's age is judged by the database's clock, which all its players share.
  Log::Info("LIVEOPS, Firebase Add Users To Live Ops");
  const DocumentPath clock = DocumentPath("timestamps") / "current";
  // The server fills in the time while writing, so it takes a second request to read it back.
  const auto stamped = Database().Merge(clock, {{"ts", ServerTimestamp{}}});
  co_await stamped;
  const auto time = Database().Get(clock);
  co_await time;
  if (Failed(time, "read the time") || !time.Result().exists) co_return;

  const auto tables = Database().Where(EventPath() / kTables, LiveOpsTable::kFull, false, kTablesToConsider);
  co_await tables;
  if (Failed(tables, "look for a table")) co_return;

  const auto open = FirstOpenTable(tables.Result(), time.Result().Get<Moment>("ts"));
  // The new id is made on the device, so the same value can name the document and then be
  // remembered as databaseKey.
  const std::string id = open.value_or(DocumentDatabase::NewId());
  if (open) {
    Log::Info("<color=white>LIVEOPS, DODAJ ME KAO NOVOG U POSTOJECI LEADERBOARD PA UCITAJ</color>");
  } else {
    // Founded without fields. The query above asks for Full equal to false, so other players do
    // not get this table while its bots are still being added.
    const auto founded = Database().Set(EventPath() / kTables / id);
    co_await founded;
    Failed(founded, "found a table");
    Log::Info("<color=white>LIVEOPS, DODAO NOVU TABELU : {} I DODAJ MENE PA BOTOVE</color>", id);
  }
  // Must precede AddPlayer, whose record path contains databaseKey.
  RememberTable(id);
  Run(AddPlayer(!open));
}

void LiveOpsTables::RememberTable(const std::string& id) {
  databaseKey = id;
  Prefs::SetString(LiveOpsKeys::kTable, id);
  // Computed from the event's start, not from the present moment. SetupNewEvent compares its own
  // window end with this stored text to keep the player from entering the same window twice.
  const LiveOpsCalendar calendar(EventSettings(), Constants::LiveOpsEventStartTime);
  BinaryDateString::Store(LiveOpsKeys::kWindowEnd, calendar.GetDBEventEndTime(), DateKind::Utc);
  // From here on a restart continues the event, even if the rest of the joining fails.
  LiveOpsController::instance->SettlePrizes();
}

Routine LiveOpsTables::AddPlayer(bool tableIsNew) {
  const LeaderboardPerson player = Newcomer(Rng());
  DocumentFields record = RecordOf(player);
  // Only the stored record gets the device's name; the local entry keeps the player's own until a
  // load replaces it.
  if (EventSettings().devTestActive)
    record[LiveOpsPlayerRecord::kName] = Device::Model() + " " + Platform::Get().device.Name();
  Log::Info("LIVEOPS, ADDING USER TO DATABASE {} WITH SCORE : {}", OwnRecordPath().Text(), player.statValue);
  const auto written = Database().Set(OwnRecordPath(), record);
  co_await written;
  Failed(written, "add the player");

  Log::Info("LIVEOPS, ADDING USER LOCALY");
  liveOpsLeaderboardData->listOfPeople.push_back(player);
  // Starts the interval that ScoreWritten measures before it asks for a refresh.
  scoreUpdateTime = Clock::UtcNow();
  // Only the player who founded the table adds bots; one who joins an existing table just loads
  // it.
  if (tableIsNew) {
    botcount = EventSettings().initialNumberOfBotsPerTable;
    AddNewBots();
  } else {
    LoadUsersFromDatabase(loadUsersOrigin::LiveOpsStart);
  }
}

// Writes the bots one at a time. The count and the current bot are members, so a run that stopped
// at a failed write can be resumed through AddNewBots. If 5 are wanted and the third write fails,
// botcount stays at 3; the next run retries that same bot and then adds two more.
Routine LiveOpsTables::AddBots() {
  for (; botcount > 0; --botcount) {
    if (!botLOUser) botLOUser = bots->ReturnBotData(botcount, Rng());
    LeaderboardPerson bot = *botLOUser;
    const auto added = Database().Add(TablePath() / kPlayers, RecordOf(bot));
    co_await added;
    if (Failed(added, "add a bot")) co_return;
    // The database assigns the id while adding. Keeping it makes the local entry match the one
    // PersonOf builds from the record later.
    bot.playfabID = added.Result();
    liveOpsLeaderboardData->listOfPeople.push_back(bot);
    // Cleared only after a successful write, so that the next round draws a new bot.
    botLOUser.reset();
  }
  // Only with these two fields can other players find the table.
  const auto opened =
      Database().Update(TablePath(), {{LiveOpsTable::kCreated, ServerTimestamp{}}, {LiveOpsTable::kFull, false}});
  // Created is stamped here and not at the founding, so the entry time starts when the table opens
  // and the time spent on bots does not count.
  co_await opened;
  Failed(opened, "open the table");
  Log::Info(
      "<color=yellow>LIVEOPS, ================== DODATI BOTOVI I TIMESTAMP -> LOAD FROM DATABASE "
      "================</color>");
  LoadUsersFromDatabase(loadUsersOrigin::LiveOpsStart);
}

// Returns at once; the list is filled and the next step taken when the answer arrives.
void LiveOpsTables::LoadUsersFromDatabase(loadUsersOrigin origin) {
  // A result that waits keeps its table: should this load fail, an empty one would cost the player their prize.
  if (!Constants::showLiveOpsFinishedDialog) liveOpsLeaderboardData->listOfPeople.clear();
  Log::Info("LIVEOPS, LOAD USERS FROM FIREBASE DATABASE");
  Database().List(TablePath() / kPlayers).Then(this, [this, origin](const auto& records) {
    // A failed load takes no further step. The table key stays stored, so a later
    // TryActivateLiveOps loads the table again.
    if (Failed(records, "load the table")) return;
    TakeRecords(records.Result());
    // The prize may have been taken meanwhile.
    if (Prefs::Has(LiveOpsKeys::kTable)) ContinueAfterLoad(origin);
    Log::Info("=============LIVEOPS, PLAYERS LOADED ============");
  });
}

void LiveOpsTables::TakeRecords(const std::vector<Document>& records) {
  Log::Info("LIVEOPS, QUERRY FINISHED allDBPlayers.Count :{}", records.size());
  // Whoever loads a full table closes it. The comparison also covers players who joined at the
  // same time: with a limit of 20, both 20 and 23 records close the table. The list below does not
  // wait for this write.
  if (std::ssize(records) >= EventSettings().maxParticipantsPerTable) {
    Database()
        .Update(TablePath(), {{LiveOpsTable::kFull, true}})
        .Then(this, [path = TablePath().Text()](const auto& closed) {
          if (Failed(closed, "close the table")) return;
          Log::Info(
              "<color=yellow>LIVEOPS, ================== DODATI BOTOVI I SETOVAN FULL NA TRUE : {} "
              "================</color>",
              path);
        });
  }
  std::vector<LeaderboardPerson>& people = liveOpsLeaderboardData->listOfPeople;
  people.clear();
  std::ranges::transform(records, std::back_inserter(people), PersonOf);
  Constants::foundPlayerinLiveOpsLeaderboard = liveOpsLeaderboardData->LocalPerson() != nullptr;
  if (Constants::foundPlayerinLiveOpsLeaderboard) {
    Log::Info("<color=red>LIVEOPS, PLAYERS LOADED - PRONADJEN IGRAC U BAZI</color>");
  }
}

void LiveOpsTables::ContinueAfterLoad(loadUsersOrigin origin) const {
  LiveOpsController& controller = *LiveOpsController::instance;
  switch (origin) {
    case loadUsersOrigin::LiveOpsOldFinish:
      Log::Info("<color=yellow>LIVEOPS, PLAYERS LOADED - LIVE OPS ZAVRSEN VAN IGRE - PRIKAZI LEADERBOARD</color>");
      return controller.OldEventFinished();
    case loadUsersOrigin::LiveOpsCurrentFinish:
      return SettleFinishedEvent();
    case loadUsersOrigin::LiveOpsStart:
      return controller.NewEventStartedSetupTimer();
    case loadUsersOrigin::LiveOpsOldContinue:
      return controller.LiveOpsOldEventSetupTimer();
    // The list has already been replaced by TakeRecords, and a refresh needs nothing more.
    case loadUsersOrigin::LiveOpsRefresh:
      return;
  }
}

void LiveOpsTables::SettleFinishedEvent() const {
  if (!liveOpsLeaderboardData->LocalPerson()) {
    Log::Info("LIVEOPS, PLAYERS LOADED - LIVE OPS ZAVRSEN - GRESKA - KORISNIKA NEMA U BAZI - SAMO OBRISI DATABASEKEY");
    // Without a record of their own the player has no place to be rewarded. With the key gone, the
    // next check goes to SetupNewEvent instead of loading this table again.
    return Prefs::Delete(LiveOpsKeys::kTable);
  }
  // The report reads the event's dates and the values stored at its start, so it comes before the
  // controller moves on.
  ReportCompletedEvent();
  LiveOpsController::instance->CurrentEventFinished();
}

void LiveOpsTables::LiveOpsFinished() {
  Log::Info("LIVEOPS, ZAVRSEN EVENT U TOKU IGRE");
  LoadUsersFromDatabase(loadUsersOrigin::LiveOpsCurrentFinish);
}

// Despite its name, newScore is an amount to add. With 30 points unsent, 20 new ones and a score
// of 100, the sum of 50 is taken and the database receives the new total, 150.
void LiveOpsTables::UpdateScoreLiveOps(int newScore) {
  Log::Info("<color=orange>LIVEOPS, ================== UPDATE SCORE IN DATABASE START ================</color>");
  KeepUnsent(newScore);
  LeaderboardPerson* player = liveOpsLeaderboardData->LocalPerson();
  // Offline, or before the player's entry is loaded, the points stay in the unsent sum until a
  // later call.
  if (!player || !Platform::Get().network.IsReachable()) return;

  const int points = Prefs::GetInt(LiveOpsKeys::kUnsentScore);
  // Emptied before the write, so that points earned while it is under way gather separately and
  // are not sent twice. ScoreWritten puts these back if the write fails.
  Prefs::SetInt(LiveOpsKeys::kUnsentScore, 0);
  player->statValue = SaturatedSum(player->statValue, points);
  Database()
      .Merge(OwnRecordPath(), {{LiveOpsPlayerRecord::kScore, int64_t{player->statValue}}})
      .Then(this, [this, points](const auto& written) { ScoreWritten(points, !Failed(written, "write the score")); });
}

void LiveOpsTables::ScoreWritten(int points, bool succeeded) {
  if (!succeeded) {
    // The points return to the unsent sum, so they must leave the local score, or the next attempt
    // would count them twice: 150 goes back to 100. The entry is looked up again because a load
    // may have rebuilt the list meanwhile.
    if (auto* player = liveOpsLeaderboardData->LocalPerson()) {
      player->statValue = SaturatedSum(player->statValue, -int64_t{points});
    }
    return KeepUnsent(points);
  }
  Log::Info("<color=orange>LIVEOPS, ================== UPDATED SCORE IN DATABASE ================</color>");
  // Limits reloads caused by scoring: up to and including 30 seconds after the last mark, nothing
  // is requested.
  if (SecondsBetween(scoreUpdateTime, Clock::UtcNow()) <= kSecondsUntilRefresh) return;
  scoreUpdateTime = Clock::UtcNow();
  // Only a request; the reload happens when CheckRefresh is next called.
  shouldRefreshscores = true;
}

void LiveOpsTables::CheckRefresh() {
  // The flag is cleared as it is read, so one request leads to one reload.
  if (std::exchange(shouldRefreshscores, false)) RefreshLiveOpsDatabase();
}

void LiveOpsTables::SetDatabaseFinishedAfterReward() {
  if (!liveOpsLeaderboardData->LocalPerson()) return;
  Database().Merge(OwnRecordPath(), {{LiveOpsPlayerRecord::kFinished, true}}).Then(this, [](const auto& written) {
    if (!Failed(written, "mark the prize as taken")) Log::Info("LIVEOPS, SETUJE FINISHED U BAZI NA TRUE");
  });
}

std::string LiveOpsTables::getNameByID(const std::string& id) const {
  for (const LeaderboardPerson& person : liveOpsLeaderboardData->listOfPeople) {
    // Ids are compared without regard to case, and the first match decides.
    if (EqualIgnoringCase(person.playfabID, id)) return person.displayName;
  }
  return "Noname";
}
