/*
 * Binds the fields and operations of the desktop pages by name, and holds the methods that change
 * what a page shows. A page has an object for waiting and others for its content, and SetWaiting
 * shows one side while it hides the other. Enabling a page picks the side; the achievements page
 * turns to its content when Finished is called.
 */
#include "services/gameservices/desktop_screens.h"

#include "engine/assets/describe.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

REGISTER_CLASS(EpicLeaderboardSlotScript, Component);
REGISTER_CLASS(SteamLeaderboardSlotScript, EpicLeaderboardSlotScript);
REGISTER_CLASS(DesktopLeaderboard, Component);
REGISTER_CLASS(EpicLeaderboardDialog, DesktopLeaderboard);
REGISTER_CLASS(SteamHighscoreUIScript, DesktopLeaderboard);
REGISTER_CLASS(EpicAchievementsSection, Component);
REGISTER_CLASS(AchievementEpicHolder, Component);

void EpicLeaderboardSlotScript::Describe(ClassInfo<EpicLeaderboardSlotScript>& info) {
  info.Field("index_text", &EpicLeaderboardSlotScript::index_text)
      .Field("name_text", &EpicLeaderboardSlotScript::name_text)
      .Field("points_text", &EpicLeaderboardSlotScript::points_text)
      .Field("trophies", &EpicLeaderboardSlotScript::trophies);
}

void SteamLeaderboardSlotScript::Describe(ClassInfo<SteamLeaderboardSlotScript>& info) {
  // Only the avatar is added here; the texts and trophies are described by the base class.
  info.Field("avatar_image", &SteamLeaderboardSlotScript::avatar_image);
}

void DesktopLeaderboard::Describe(ClassInfo<DesktopLeaderboard>& info) {
  info.Field("loading", &DesktopLeaderboard::loading)
      .Field("content", &DesktopLeaderboard::content)
      .Field("closeButton", &DesktopLeaderboard::closeButton)
      .Field("playerStats", &DesktopLeaderboard::playerStats)
      .Field("slots", &DesktopLeaderboard::slots)
      .Operation("StopLoading", &DesktopLeaderboard::StopLoading);
}

// With true, loading shows while playerStats and content are hidden; with false it is the reverse.
// The three references are used unchecked, so they must be set before the page is enabled.
// StopLoading touches only the first of them.
void DesktopLeaderboard::SetWaiting(bool waiting) {
  loading->SetActive(waiting);
  playerStats->SetActive(!waiting);
  content->SetActive(!waiting);
}

void SteamHighscoreUIScript::Describe(ClassInfo<SteamHighscoreUIScript>& info) {
  info.Field("id", &SteamHighscoreUIScript::id)
      .Operation("BtnBeginFillLeaderboardLocal", &SteamHighscoreUIScript::BtnBeginFillLeaderboardLocal)
      .Operation("BtnBeginFillLeaderboardFriends", &SteamHighscoreUIScript::BtnBeginFillLeaderboardFriends);
}

void EpicAchievementsSection::Describe(ClassInfo<EpicAchievementsSection>& info) {
  info.Field("loader", &EpicAchievementsSection::loader)
      .Field("data", &EpicAchievementsSection::data)
      .Operation("Finished", &EpicAchievementsSection::Finished);
}

// Works on this page's own pair of objects. OnEnable passes true each time, so content that was
// shown before is hidden again until the next Finished.
void EpicAchievementsSection::SetWaiting(bool waiting) {
  loader->SetActive(waiting);
  data->SetActive(!waiting);
}

void AchievementEpicHolder::Describe(ClassInfo<AchievementEpicHolder>& info) {
  info.Field("unfinishedImage", &AchievementEpicHolder::unfinishedImage)
      .Field("finishedImage", &AchievementEpicHolder::finishedImage)
      .Field("checkmark", &AchievementEpicHolder::checkmark)
      .Field("achName", &AchievementEpicHolder::achName)
      .Field("achDescription", &AchievementEpicHolder::achDescription);
}

// The two pictures are judged separately: an empty locked one with a filled unlocked one changes
// finishedImage alone. Which image is visible, and the checkmark, are not decided here.
void AchievementEpicHolder::SetAchImages(const Picture& locked, const Picture& unlocked) {
  if (locked) unfinishedImage->image = locked;
  if (unlocked) finishedImage->image = unlocked;
}
