// The player's local game-services profile: signing in, achievements and the best score, with their screens.
#pragma once

#include <optional>
#include <string>

#include "platform/service.h"

/// Whatever is reported while signed out is not taken, and its request fails.
class PlayerProfile : public Service {
 public:
  explicit PlayerProfile(const Settings& settings) : Service(settings) {}

  /// Asks the player the first time, and is silent from then on. Fails when the player declines.
  Request<> SignIn();
  void SignOut();
  bool IsSignedIn() const { return signedIn; }

  /// Made at first use, and never changed.
  static std::string UserId();
  const std::string& UserName() const { return settings.playerName; }
  const std::string& AvatarAddress() const { return settings.playerAvatar; }

  /// From 0 to 100, which unlocks. Progress never goes back.
  Request<> ReportProgress(const std::string& achievementId, double percent);
  /// It unlocks by itself at the steps that the catalogue gives it.
  Request<> Increment(const std::string& achievementId, int steps);
  /// The same, by the total. Fewer steps than it has change nothing.
  Request<> RaiseSteps(const std::string& achievementId, int stepsDone);
  static bool IsUnlocked(const std::string& achievementId);
  /// The leaderboard keeps the best.
  Request<> ReportScore(const std::string& leaderboardId, int score);

  void ShowAchievements() const;
  void ShowLeaderboard(const std::string& leaderboardId) const;

 private:
  Request<> Report(std::function<void()> work) const;
  void Accept();

  bool signedIn = false;
  /// The answer of the latest sign-in card.
  std::optional<Request<>> asking;
};
