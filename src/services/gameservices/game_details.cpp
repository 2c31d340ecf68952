/*
 * Carries out the game's outward buttons: links, the store page, the share sheet and the review.
 * LeaveThrough sets the skip flag and then hands out the device, so a call chained on it cannot
 * leave the game before the flag is up. RateTheGame sets the flag itself, because there the review
 * component does the leaving. The addresses and texts come from the asset's fields, which Describe
 * binds by name.
 */
#include "services/gameservices/game_details.h"

#include "engine/assets/describe.h"
#include "engine/render/pictures/bitmap.h"
#include "platform/platform.h"
#include "services/ads/app_open_controller.h"
#include "services/gameservices/g_play_app_review.h"
#include "ui/localization/scriptable_text.h"

REGISTER_CLASS(GameDetails, Asset);

namespace {

/// The game sends the player away, so their return earns no app-open ad.
Device& LeaveThrough() {
  AppOpenController::skipNextAppOpenOnResume = true;
  return Platform::Get().device;
}

}  // namespace

void GameDetails::Describe(ClassInfo<GameDetails>& info) {
  // Being a member, this can bind the private fields too, among them those that no method here
  // reads.
  info.Field("packageName", &GameDetails::packageName)
      .Field("gplayMoreGamesLink", &GameDetails::gplayMoreGamesLink)
      .Field("googlePlayPrivacyLink", &GameDetails::googlePlayPrivacyLink)
      .Field("useSystemLanguageOnFirstEntry", &GameDetails::useSystemLanguageOnFirstEntry)
      .Field("predefinedLanguage", &GameDetails::predefinedLanguage)
      .Field("creditsLink", &GameDetails::creditsLink)
      .Field("giveFeedbackLink", &GameDetails::giveFeedbackLink)
      .Field("shareText", &GameDetails::shareText)
      .Field("defaultShadeTexture", &GameDetails::defaultShadeTexture)
      .Field("isProVersion", &GameDetails::isProVersion)
      .Field("packageNameHuawei", &GameDetails::packageNameHuawei)
      .Field("gameVersionNumber", &GameDetails::gameVersionNumber)
      .Field("gameVersionName", &GameDetails::gameVersionName)
      .Field("appleStoreLink", &GameDetails::appleStoreLink)
      .Field("steamStoreLink", &GameDetails::steamStoreLink)
      .Field("appleStoreMoreGamesLink", &GameDetails::appleStoreMoreGamesLink)
      .Field("steamStoreMoreGamesLink", &GameDetails::steamStoreMoreGamesLink)
      .Field("huaweiStoreMoreGamesLink", &GameDetails::huaweiStoreMoreGamesLink)
      .Field("appleStorePrivacyLink", &GameDetails::appleStorePrivacyLink)
      .Field("steamStorePrivacyLink", &GameDetails::steamStorePrivacyLink)
      .Field("proVersionPrivacyLink", &GameDetails::proVersionPrivacyLink)
      .Field("googlePlayShareText", &GameDetails::googlePlayShareText)
      .Field("appleStoreShareText", &GameDetails::appleStoreShareText)
      .Field("steamShareText", &GameDetails::steamShareText);
}

void GameDetails::GiveFeedback() { Platform::Get().device.OpenLink(giveFeedbackLink); }

void GameDetails::RateTheGame(bool fromSettings) {
  AppOpenController::skipNextAppOpenOnResume = true;
  Log::Info("RATE THE GAME");
  // The instance is used unchecked, so the review component must have been created before this is
  // called.
  GPlayAppReview::instance->CallAppRate(fromSettings);
}

void GameDetails::MoreGames() {
  Log::Info("MORE GAMES");
  LeaveThrough().OpenLink(gplayMoreGamesLink);
}

void GameDetails::OpenGamePage() {
  Log::Info("OPEN GAME PAGE");
  // Goes by the asset's packageName, whereas GPlayAppReview::RateFunct goes by
  // Device::kPackageName; a change of package has to reach both.
  LeaveThrough().OpenStorePage(packageName);
}

void GameDetails::OpenPrivacy() { LeaveThrough().OpenLink(googlePlayPrivacyLink); }

void GameDetails::OpenCreditsLink() { LeaveThrough().OpenLink(creditsLink); }

void GameDetails::ShareGame() {
  // The string holds the PNG's raw bytes, not a path or text. Without a picture it is empty, and
  // the share still goes ahead with the text.
  const std::string picture = defaultShadeTexture ? defaultShadeTexture.ToBitmap().EncodePng() : "";
  LeaveThrough().Share(shareText, "Image.png", picture).Then(this, [](const Request<std::string>& shared) {
    // The result is read only after a success. A failed request and a success that names no app
    // both end up empty, and are logged as NotShared.
    const std::string target = shared.Succeeded() ? shared.Result() : "";
    Log::Info("Share result: {}, selected app: {}", target.empty() ? "NotShared" : "Shared", target);
  });
}
