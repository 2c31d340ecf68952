/*
 * Holds the recommended games as data that goes to and from JSON, opens a game's store page, and
 * turns an icon name into its path in the icon folder. The downloader and the on-screen entry both
 * go through IconFile, so they agree on the place.
 */
#include "services/ads/cross_promo_item.h"

#include "engine/assets/describe.h"
#include "platform/platform.h"
#include "platform/storage/files.h"
#include "scene/constants.h"
#include "services/ads/app_open_controller.h"

REGISTER_CLASS(CrossPromoItem, Asset);

void CrossPromoItem::CrossData::Describe(ClassInfo<CrossData>& info) {
  info.Field("gameNameAndroid", &CrossData::gameNameAndroid)
      .Field("gameNameIos", &CrossData::gameNameIos)
      .Field("gameNameSteam", &CrossData::gameNameSteam)
      .Field("iconUrl", &CrossData::iconUrl)
      .Field("packageName", &CrossData::packageName)
      .Field("linkUrl_appstore", &CrossData::linkUrl_appstore)
      .Field("urlScheme", &CrossData::urlScheme)
      .Field("steamLink", &CrossData::steamLink)
      .Field("fileName", &CrossData::fileName)
      .Field("preRegister", &CrossData::preRegister);
}

void CrossPromoItem::CrossData::OpenLink() const {
  // Set before the store opens, because the player's return is what AppOpenController checks it
  // on.
  AppOpenController::skipNextAppOpenOnResume = true;
  Platform::Get().device.OpenStorePage(packageName);
}

void CrossPromoItem::Describe(ClassInfo<CrossPromoItem>& info) {
  info.Field("timeLimit", &CrossPromoItem::timeLimit).Field("crossDatas", &CrossPromoItem::crossDatas);
}

std::optional<std::filesystem::path> CrossPromoItem::IconFile(const std::string& fileName) {
  // The list can come from JSON, so the name is tested before it is joined to the folder: "chess"
  // becomes chess.png there.
  if (Files::IsPlainName(fileName)) return Constants::dirPathCrossPromo() + fileName + ".png";
  Log::Error("The icon name \"{}\" is refused: it is not one plain file name", fileName);
  return std::nullopt;
}

std::string CrossPromoItem::GetJson() const { return WriteJson(*this); }

bool CrossPromoItem::LoadFromJson(const std::string& json) { return ReadJson(*this, json); }
