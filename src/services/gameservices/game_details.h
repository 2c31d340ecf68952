// The game's links and store details, and what the buttons for feedback, rating, privacy, credits and sharing do.
#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/render/picture.h"
#include "ui/localization/system_language.h"

class ScriptableText;

/// A link is a web address, or "about:<page>" for a page that ships with the game.
class GameDetails : public Asset {
 public:
  static void Describe(ClassInfo<GameDetails>& info);

  void GiveFeedback();
  void RateTheGame(bool fromSettings);
  void MoreGames();
  void OpenGamePage();
  void OpenPrivacy();
  void OpenCreditsLink();
  void ShareGame();

  bool useSystemLanguageOnFirstEntry = true;
  SystemLanguage predefinedLanguage = SystemLanguage::English;

 private:
  std::string packageName;
  std::string gplayMoreGamesLink, googlePlayPrivacyLink, creditsLink, giveFeedbackLink;
  std::string shareText;

  // The details of the other stores' builds, which this one does not read.
  bool isProVersion = false;
  std::string packageNameHuawei;
  int gameVersionNumber = 0, gameVersionName = 0;
  std::string appleStoreLink, steamStoreLink;
  std::string appleStoreMoreGamesLink, steamStoreMoreGamesLink, huaweiStoreMoreGamesLink;
  std::string appleStorePrivacyLink, steamStorePrivacyLink, proVersionPrivacyLink;
  Ref<ScriptableText> googlePlayShareText, appleStoreShareText, steamShareText;
  /// Goes with a share.
  Picture defaultShadeTexture;
};
