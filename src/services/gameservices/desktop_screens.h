// The leaderboard and achievement pages of the desktop stores' builds. They switch between waiting and showing; no
// store is connected that would fill their rows.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/render/picture.h"

class Image;
class Text;

class EpicLeaderboardSlotScript : public Component {
 public:
  static void Describe(ClassInfo<EpicLeaderboardSlotScript>& info);

  Ref<Text> index_text, name_text, points_text;
  /// The medals of the top places.
  std::vector<Ref<SceneObject>> trophies;
};

class SteamLeaderboardSlotScript : public EpicLeaderboardSlotScript {
 public:
  static void Describe(ClassInfo<SteamLeaderboardSlotScript>& info);

  Ref<Image> avatar_image;
};

class DesktopLeaderboard : public Component {
 public:
  static void Describe(ClassInfo<DesktopLeaderboard>& info);

  void StopLoading() { loading->SetActive(false); }

  std::vector<Ref<EpicLeaderboardSlotScript>> slots;

 protected:
  void SetWaiting(bool waiting);

 private:
  Ref<SceneObject> loading, content, closeButton, playerStats;
};

/// It waits only when it is first opened in a run.
class EpicLeaderboardDialog : public DesktopLeaderboard {
 public:
  static inline Instance<EpicLeaderboardDialog> instance;
  static inline Static<bool> refreshLeaderboard{true};

  void OnCreate() override { instance = this; }
  void OnEnable() override { SetWaiting(std::exchange(*refreshLeaderboard, false)); }
};

class SteamHighscoreUIScript : public DesktopLeaderboard {
 public:
  static inline Instance<SteamHighscoreUIScript> instance;

  static void Describe(ClassInfo<SteamHighscoreUIScript>& info);
  void OnCreate() override { instance = this; }
  void OnEnable() override { SetWaiting(true); }

  void BtnBeginFillLeaderboardLocal() {}
  void BtnBeginFillLeaderboardFriends() {}

 private:
  /// The desktop store's leaderboard.
  int id = 0;
};

class EpicAchievementsSection : public Component {
 public:
  static void Describe(ClassInfo<EpicAchievementsSection>& info);
  void OnEnable() override { SetWaiting(true); }

  void Finished() { SetWaiting(false); }

 private:
  void SetWaiting(bool waiting);

  Ref<SceneObject> loader, data;
};

class AchievementEpicHolder : public Component {
 public:
  static void Describe(ClassInfo<AchievementEpicHolder>& info);

  /// An empty picture leaves its image as it is.
  void SetAchImages(const Picture& locked, const Picture& unlocked);

  Ref<Image> unfinishedImage, finishedImage;
  Ref<SceneObject> checkmark;
  Ref<Text> achName, achDescription;
};
