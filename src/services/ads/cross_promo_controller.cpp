/*
 * Walks the recommended games in one routine and stores each missing icon at the path that
 * CrossPromoItem::IconFile gives, so an icon already on disk is passed over.
 */
#include "services/ads/cross_promo_controller.h"

#include "engine/assets/describe.h"
#include "platform/platform.h"
#include "platform/storage/files.h"

REGISTER_CLASS(CrossPromoController, Component);

namespace {

constexpr double kSecondsBetweenIcons = 1;

}  // namespace

void CrossPromoController::Describe(ClassInfo<CrossPromoController>& info) {
  info.Field("crossPromoData", &CrossPromoController::crossPromoData);
}

// Takes its own copy of the list, because the routine goes on after the call returns.
Routine CrossPromoController::DownloadIcons(std::vector<CrossPromoItem::CrossData> games) {
  for (const CrossPromoItem::CrossData& game : games) {
    const std::optional<std::filesystem::path> file = CrossPromoItem::IconFile(game.fileName);
    if (!file || game.iconUrl.empty() || Files::Exists(*file)) continue;

    const Request<std::string> icon = Platform::Get().network.GetPicture(game.iconUrl);
    co_await icon;
    if (!icon.Succeeded()) Log::Info("{}", icon.Error());
    // The pause follows a failed request too, so a run of failures keeps the same pace.
    co_await Seconds(kSecondsBetweenIcons);
    if (icon.Succeeded() && Files::Write(*file, icon.Result())) Log::Info("texture downloaded {}", game.fileName);
  }
}
