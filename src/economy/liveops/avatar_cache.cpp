/*
 * Finds the picture for a leaderboard row in memory, then in its file, then in the content or on
 * the network, and announces it by the person's id. Requests that find nothing stored gather in
 * `downloadBuffer` until one is marked as the last; that one sorts the buffer and starts up to
 * `sectionsize` chains. Each chain takes the front entry and moves on when its picture has arrived
 * or failed, so a start has at most that many requests under way.
 */
#include "economy/liveops/avatar_cache.h"

#include "economy/liveops/leaderboard_people.h"
#include "engine/assets/describe.h"
#include "platform/network/http.h"
#include "platform/platform.h"
#include "platform/storage/files.h"
#include "scene/constants.h"

REGISTER_CLASS(AvatarCache, Component);

namespace {

constexpr size_t kLongestId = 128;

std::filesystem::path Folder() { return Platform::Get().dataFolder / "AvatarImages"; }

/// Empty when the content has no such picture.
Picture FromContent(const std::string& name) {
  try {
    return Picture::Load(name);
  } catch (const ContentError& error) {
    Log::Warning("Ignored an avatar: {}", error.what());
    return {};
  }
}

}  // namespace

void AvatarCache::Describe(ClassInfo<AvatarCache>& info) {
  info.Field("defaultAvatars", &AvatarCache::defaultAvatars).Field("sectionsize", &AvatarCache::sectionsize);
  info.Operation("LogDownloadList", &AvatarCache::LogDownloadList);
}

// A folder that cannot be made is no reason to stop: pictures are still shown from memory, but
// have to be fetched again in the next run.
void AvatarCache::OnCreate() {
  std::error_code error;
  std::filesystem::create_directories(Folder(), error);
  if (error) Log::Warning("Avatars cannot be stored: {}", error.message());
}

// Draws anew at each call, so two calls for the same person can give different pictures. Without
// any defaults the picture is empty.
Picture AvatarCache::GetDefaultAvatar() const {
  return defaultAvatars.empty() ? Picture() : Rng().Pick(defaultAvatars);
}

Picture AvatarCache::GetTextureFromID(const std::string& id) const {
  return IsIconReady(id) ? iconsDictionary.at(id) : Picture();
}

// The id becomes a file name, so only ASCII letters, digits, underscore and hyphen pass: "ab_12"
// gives ab_12.png, while "../ab" and an empty id give nothing. The limit of 128 keeps accented
// letters out whatever the locale says.
std::optional<std::filesystem::path> AvatarCache::FileOf(const std::string& id) {
  const auto isPlain = [](unsigned char c) { return (c < 128 && std::isalnum(c)) || c == '_' || c == '-'; };
  if (id.empty() || id.size() > kLongestId || !std::ranges::all_of(id, isPlain)) return std::nullopt;
  return Folder() / (id + ".png");
}

bool AvatarCache::IconHasBeenDownloaded(const std::string& id) const {
  const auto file = FileOf(id);
  return file && Files::Exists(*file);
}

void AvatarCache::TryDownloadIcon(const std::string& arg, const std::string& id, bool isBot, bool isPlayer,
                                  bool isLastOne) {
  // The second test loads the file into the dictionary as a side effect, which is why
  // GetTextureFromID finds the picture right after. An entry counts as a duplicate only when all
  // four of its fields are equal.
  if (IsIconReady(id) || AddToAvatarDictionary(id)) {
    Constants::liveOpsAvatarTextureReady.Raise(id, GetTextureFromID(id));
  } else if (AvatarDownloadData entry{arg, id, isBot, isPlayer}; std::ranges::count(downloadBuffer, entry) == 0) {
    downloadBuffer.push_back(std::move(entry));
  }
  if (isLastOne) ReorderListThenStartDownload();
}

bool AvatarCache::AddToAvatarDictionary(const std::string& id) {
  if (!IconHasBeenDownloaded(id)) return false;
  // FileOf surely has a value here, since the check above went through it. A file that does not
  // decode gives false, and the caller then queues the picture for download.
  const Picture picture = Picture::Decode(Files::Read(*FileOf(id)).value_or(""));
  if (picture) iconsDictionary.emplace(id, picture);
  return static_cast<bool>(picture);
}

void AvatarCache::AddToAvatarDictionary(const std::string& id, const Picture& picture) {
  // An id that is already there keeps its first picture, because emplace does not replace. The
  // event therefore passes on what the dictionary holds, not the argument.
  iconsDictionary.emplace(id, picture);
  Constants::liveOpsAvatarTextureReady.Raise(id, GetTextureFromID(id));
  ContinueIconsDownload();
}

// Puts the player's surroundings first. With rows A B C P D E F, P the player and a section of 2,
// the order becomes P D, C B, then E F, A. Without a player the search ends at the end of the
// buffer, so the whole list is taken from the bottom up.
void AvatarCache::ReorderListThenStartDownload() {
  const auto player = std::ranges::find(downloadBuffer, true, &AvatarDownloadData::isPlayer);
  const std::vector downwards(player, downloadBuffer.end());
  const std::vector upwards(std::make_reverse_iterator(player), downloadBuffer.rend());
  const auto nearEnd = [this](const auto& rows) { return rows.begin() + Clamp(sectionsize, 0, std::ssize(rows)); };

  // The two halves are copies, so the buffer can be emptied and refilled from them.
  downloadBuffer.clear();
  for (const auto* rows : {&downwards, &upwards})
    downloadBuffer.insert(downloadBuffer.end(), rows->begin(), nearEnd(*rows));
  for (const auto* rows : {&downwards, &upwards})
    downloadBuffer.insert(downloadBuffer.end(), nearEnd(*rows), rows->end());
  StartIconsDownload();
}

void AvatarCache::StartIconsDownload() {
  for (int i = 0; i < sectionsize && !downloadBuffer.empty(); ++i) ContinueIconsDownload();
}

void AvatarCache::ContinueIconsDownload() {
  if (downloadBuffer.empty()) return Log::Error("ALL ICONS DOWNLOADED CONTINUE");
  // Copied and removed before the download: DownloadIcon can come back here before it returns, and
  // must then find the next entry in front.
  const AvatarDownloadData entry = downloadBuffer.front();
  downloadBuffer.erase(downloadBuffer.begin());
  DownloadIcon(entry);
}

void AvatarCache::DownloadIcon(const AvatarDownloadData& entry) {
  if (entry.arg.empty() || entry.arg == kNoAvatar) return ContinueAfterNothing();
  // For a person the placeholder address counts as no picture; a bot with the same address is
  // still downloaded.
  if (!entry.isBot && entry.arg == Constants::kPlaceholderAvatarUrl) return ContinueAfterNothing();
  if (Http::IsAddress(entry.arg)) return RequestImage(entry.arg, entry.id);
  if (const Picture picture = FromContent(entry.arg)) return AddToAvatarDictionary(entry.id, picture);
  ContinueAfterNothing();
}

void AvatarCache::ContinueAfterNothing() {
  // A row that brings no picture keeps its default one, and the rows behind it still get theirs.
  if (!downloadBuffer.empty()) ContinueIconsDownload();
}

void AvatarCache::RequestImage(const std::string& url, const std::string& id) {
  Platform::Get().network.GetPicture(url).Then(this, [this, id](const Request<std::string>& png) {
    const Picture picture = png.Succeeded() ? Picture::Decode(png.Result()) : Picture();
    if (!picture) {
      Log::Warning("The avatar of {} did not download", id);
      return ContinueAfterNothing();
    }
    AddToAvatarDictionary(id, picture);
    // Stores the bytes as they came, and only after they have decoded. An id unfit for a file name
    // stays in memory alone and is downloaded again in the next run.
    if (const auto file = FileOf(id)) Files::Write(*file, png.Result());
  });
}

void AvatarCache::LogDownloadList() const {
  std::string list;
  for (const auto& [arg, id, isBot, isPlayer] : downloadBuffer) {
    list += fmt::format("ARG : {} | ID : {} | IS BOT : {} | IS PLAYER : {}\n", arg, id, isBot, isPlayer);
  }
  Log::Info("DOWNLOAD LIST : \n{}", list);
}
