// The pictures of the leaderboard's players: downloaded once, a few at a time, those nearest to the player first.
#pragma once

#include <filesystem>
#include <map>

#include "engine/core/component.h"
#include "engine/render/picture.h"

/// A picture that is ready is announced by `Constants::liveOpsAvatarTextureReady`.
class AvatarCache : public Component {
 public:
  struct AvatarDownloadData {
    bool operator==(const AvatarDownloadData&) const = default;

    /// An http or https address, or the path of a picture in the content.
    std::string arg;
    std::string id;
    bool isBot = false;
    bool isPlayer = false;
  };

  static void Describe(ClassInfo<AvatarCache>& info);
  void OnCreate() override;

  Picture GetDefaultAvatar() const;
  bool IsIconReady(const std::string& id) const { return iconsDictionary.contains(id); }
  Picture GetTextureFromID(const std::string& id) const;
  bool IconHasBeenDownloaded(const std::string& id) const;
  /// Downloads start with the request for the table's last row.
  void TryDownloadIcon(const std::string& arg, const std::string& id, bool isBot, bool isPlayer, bool isLastOne);
  void LogDownloadList() const;

 private:
  /// Nothing for an id that is not fit to be a file name.
  static std::optional<std::filesystem::path> FileOf(const std::string& id);

  /// From its file; false when that is missing or no picture.
  bool AddToAvatarDictionary(const std::string& id);
  void AddToAvatarDictionary(const std::string& id, const Picture& picture);
  void ReorderListThenStartDownload();
  void StartIconsDownload();
  void ContinueIconsDownload();
  void ContinueAfterNothing();
  void DownloadIcon(const AvatarDownloadData& entry);
  void RequestImage(const std::string& url, const std::string& id);

  std::vector<Picture> defaultAvatars;
  int sectionsize = 5;
  std::map<std::string, Picture> iconsDictionary;
  std::vector<AvatarDownloadData> downloadBuffer;
};
