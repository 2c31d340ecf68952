// What the two layouts of the live event's leaderboard share: the rows, the countdown and the hand-over of the prize.
#pragma once

#include "economy/liveops/leaderboard_people.h"
#include "engine/core/component.h"

class LeaderboardEmptyField;
class PlayerFieldLeaderBoard;
class Text;

class LeaderboardLayout : public Component {
 public:
  static void Describe(ClassInfo<LeaderboardLayout>& info);
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void ShowAllPlayers() = 0;
  virtual void MarkMeInLeaderBoard() = 0;
  virtual void SetupFinishedLeaderboard() = 0;
  /// When the event is over it goes on to the prize.
  virtual void CloseButton();
  void CollectRewardButtonClicked() { CloseButton(); }
  void InfoButtonClicked() {}
  void LiveOpsFinishedEvent() { SetupFinishedLeaderboard(); }
  void LiveOpsTimerUpdate(int secondsLeft, bool active, bool finished);

 protected:
  static LeaderboardPeopleSO& Table();

  // Both are empty beyond the rows that the holder has.
  Ref<PlayerFieldLeaderBoard> RowAt(int index) const;
  Ref<LeaderboardEmptyField> SpacerAbove(int index) const;
  virtual void ResetRows();
  /// Fills the rows from `newList`.
  void FillRows() const;
  /// The player's index in `newList`.
  std::optional<int> OwnIndex() const;
  /// Highlights the player's row and gives its index, if there is such a row.
  std::optional<int> MarkOwnRow();
  void ScrollTo(float y) const;
  void HideCountdown() const;

  /// Its children are spacers and rows by turns, with a spacer first and last.
  Ref<SceneObject> playersHolderWorld;
  std::vector<LeaderboardPerson> newList;
  Ref<SceneObject> meTransform;

 private:
  Ref<Text> timertext;
};
