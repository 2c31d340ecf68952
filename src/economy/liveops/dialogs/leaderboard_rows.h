// The rows of the leaderboard: a player's row, the copy of the own row that climbs, and the gaps that make way for it.
#pragma once

#include "engine/assets/actions.h"
#include "engine/core/component.h"

class Image;
class LiveOpsLeaderBoardDialog;
class Picture;
class Text;

/// Canvas units from one row to the next.
inline constexpr float kLeaderboardRowHeight = 160;

/// The look that a row and the climbing copy share.
class LeaderboardRow : public Component {
 public:
  static void Describe(ClassInfo<LeaderboardRow>& info);
  void Validate() override;

  void SetPlayerNameText(const std::string& name);
  /// `rank` counts from 0.
  void SetRankText(int rank);
  void SetPlayerBalansText(const std::string& points);
  /// Highlights it as the player's own, or not.
  void MarkField(bool state);
  void SetUpMedals(int rank);
  void IconLoadedEventListener(const std::string& id, const Picture& texture);

 protected:
  /// Shows that player's picture if it is ready, and else a stand-in until it is.
  void FollowAvatar(const std::string& url, const std::string& id);

  Ref<Text> balansText;
  int currentRank = -1;
  std::string avatarUrl;

 private:
  Ref<Text> rankText, nameText;
  /// Takes over when the font of `nameText` lacks a letter.
  Ref<Text> alternativeName;
  Ref<Image> playerAvatar;
  /// First, second, third, and every other place.
  std::vector<Ref<SceneObject>> medalsObjs;
  Ref<SceneObject> mark;
  Color meColor, othersColor;
  std::string playfabID;
};

class PlayerFieldLeaderBoard : public LeaderboardRow {
 public:
  static void Describe(ClassInfo<PlayerFieldLeaderBoard>& info);

  void SetPlayerIcon(const std::string& arg, const std::string& id, bool isBot, bool isPlayer, bool lastOne);
  void RewardInfoButtonClicked();

 private:
  Ref<LiveOpsLeaderBoardDialog> liveOpsLeaderBoardDialog;
  Ref<SceneObject> bubblePosition;
};

class DummyPlayerLeaderBoard : public LeaderboardRow {
 public:
  void OnFrame() override;

  /// It downloads nothing itself.
  void SetPlayerIcon(const std::string& arg, const std::string& id) { FollowAvatar(arg, id); }
  void SetField(int startLeaderboardIndex, int endLeaderboardIndex, int startPoints, int endPoints);
  void Animate() { animate = true; }

  Actions finishedAnimation;

 private:
  void Place(float distanceToGo, float swell) const;

  int endLeaderboardIndexValue = -1;
  int shownPoints = 0;
  int endPointsValue = 0;
  /// The points grow by less than this in a frame.
  int randomTopLimit = 2;
  float distanceTotal = 0;
  float distanceTraveled = 0;
  float verticalSpeed = 0;
  bool animate = false;
};

class LeaderboardEmptyField : public Component {
 public:
  enum class State { off, expanding, fullsize, shrinking };

  static void Describe(ClassInfo<LeaderboardEmptyField>& info);
  void OnFrame() override;

  void SetFullSize() { Resize(targetHeight, State::fullsize); }
  void DisableEmpty() { Resize(0, State::off); }
  void ExpandEmpty() { emptyFieldState = State::expanding; }
  void ShrinkEmpty() { emptyFieldState = State::shrinking; }

 private:
  void Resize(float height, State state);

  float targetHeight = kLeaderboardRowHeight;
  /// Canvas units a second.
  float speed = 300;
  float size = 0;
  State emptyFieldState = State::off;
};
