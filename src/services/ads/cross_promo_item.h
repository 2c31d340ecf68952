// The other games that this one recommends. The remote configuration may replace the list.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

class CrossPromoItem : public Asset {
 public:
  struct CrossData {
    static void Describe(ClassInfo<CrossData>& info);

    const std::string& GetName() const { return gameNameAndroid; }
    /// Opens the game's store page.
    void OpenLink() const;

    std::string gameNameAndroid, gameNameIos, gameNameSteam;
    std::string iconUrl;
    std::string packageName;
    std::string linkUrl_appstore, urlScheme, steamLink;
    /// Names the cached icon and the one that ships.
    std::string fileName;
    bool preRegister = false;
  };

  static void Describe(ClassInfo<CrossPromoItem>& info);
  /// Where the downloaded icon is kept; nothing when `fileName` is not one plain file name.
  static std::optional<std::filesystem::path> IconFile(const std::string& fileName);

  std::string GetJson() const;
  /// False, with nothing changed, when the JSON does not fit.
  bool LoadFromJson(const std::string& json);

  int timeLimit = 24;
  std::vector<CrossData> crossDatas;
};
