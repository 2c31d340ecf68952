// The live event's tables in the document database: joining or founding one, loading it, and writing the score.
//
//   <root>/<event name>/tables/<table id>                      Created, Full
//   <root>/<event name>/tables/<table id>/players/<player id>  Name, Bot, Score, MoneySpent, Finished, AvatarUrl, ...
#pragma once

#include "economy/liveops/leaderboard_people.h"
#include "engine/core/component.h"

class BotRoster;
class DocumentPath;
class LiveOpsDatabase;
struct Document;

class LiveOpsTables : public Component {
 public:
  enum class loadUsersOrigin {
    LiveOpsOldFinish,
    LiveOpsCurrentFinish,
    LiveOpsStart,
    LiveOpsRefresh,
    LiveOpsOldContinue
  };

  static void Describe(ClassInfo<LiveOpsTables>& info);

  /// `origin` decides what follows once the table has arrived.
  void LoadUsersFromDatabase(loadUsersOrigin origin);
  /// The countdown has ended while the game runs.
  void LiveOpsFinished();
  void UpdateScoreLiveOps(int newScore);
  void SetDatabaseFinishedAfterReward();
  void RefreshLiveOpsDatabase() { LoadUsersFromDatabase(loadUsersOrigin::LiveOpsRefresh); }
  void CheckRefresh();
  void AddNewBots() { Run(AddBots()); }
  std::string getNameByID(const std::string& id) const;
  const std::string& GetRootCollectionName();

  Ref<LeaderboardPeopleSO> liveOpsLeaderboardData;

 protected:
  /// Finds a table with room or founds one, and seats the player at it.
  Routine JoinTable();
  DocumentPath EventPath();
  LiveOpsDatabase Database() const;

  /// False until the services have been checked; without it every call fails.
  bool hasDatabase = false;
  std::string eventName;
  /// The joined table's id.
  std::string databaseKey;

 private:
  DocumentPath TablePath();
  DocumentPath OwnRecordPath();
  void RememberTable(const std::string& id);
  Routine AddPlayer(bool tableIsNew);
  Routine AddBots();
  void TakeRecords(const std::vector<Document>& records);
  void ContinueAfterLoad(loadUsersOrigin origin) const;
  void SettleFinishedEvent() const;
  void ScoreWritten(int points, bool succeeded);

  Ref<BotRoster> bots;
  std::string rootCollection;
  int botcount = 0;
  /// The bot being written; after a failed write it is tried again.
  std::optional<LeaderboardPerson> botLOUser;
  Moment scoreUpdateTime;
  bool shouldRefreshscores = false;
};
