/*
 * Finds content by label and fills in what the build leaves out, by downloads into a cache folder
 * that is mounted as content. The catalogue, fetched or read back from its stored copy, says what
 * the server has; Missing picks what is absent, DownloadInto fetches and checks it, and a rescan
 * brings it into the content. IsLeftOut decides which bundles downloads may fill, and the mount,
 * Matching and Missing all go by it, so they must keep agreeing. Steps that wait for another
 * request are chained with After.
 */
#include "platform/content/content_service.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "platform/network/http.h"
#include "platform/network/network.h"
#include "platform/storage/files.h"

namespace {

namespace fs = std::filesystem;

constexpr int kDownloadSeconds = 120;
constexpr std::int64_t kLargestDownload = 512 << 20;

// "levels/5.5/art/a.png" gives "levels/5.5". A path with fewer than two slashes is returned whole;
// with none, npos + 1 wraps to 0 and the second search finds nothing either.
std::string BundleOf(const std::string& path) {
  const std::size_t second = path.find('/', path.find('/') + 1);
  return second == std::string::npos ? path : path.substr(0, second);
}

/// A level that the build leaves out keeps only its record there.
bool IsLeftOutLevel(const std::string& label) { return Content::Matching("levels/" + label + "/*").size() == 1; }

bool IsDownloaded(const fs::path& cacheFolder, const std::string& path) {
  return Content::Exists(path) && Content::OnDisk(path) == cacheFolder / path;
}

/// Whether a bundle is for downloads to fill: a level's folder that the build leaves but for its record, or a world
/// that it leaves out. Nothing that the build holds beyond that is added to or replaced.
bool IsLeftOut(const fs::path& cacheFolder, const std::string& bundle) {
  // Downloaded files are taken off the list first. Otherwise a level with its record in the build
  // and one picture in the cache would no longer count as left out, and its downloads would be
  // refused.
  std::vector<std::string> shipped = Content::Matching(bundle + "/*");
  std::erase_if(shipped, [&](const std::string& path) { return IsDownloaded(cacheFolder, path); });
  if (bundle.starts_with("levels/")) return shipped == std::vector{bundle + "/level.json"};
  return bundle.starts_with("worlds/") && shipped.empty();
}

/// Whether a file can be read as content. Only JSON is looked into; pictures and sounds say so when they are used.
bool IsReadable(const std::string& path, std::string_view bytes) {
  return !path.ends_with(".json") || nlohmann::json::accept(bytes, /*ignore_comments=*/true);
}

/// Which files of the downloads count. One that cannot be read is set aside, so that it is fetched again.
bool AdmitsDownload(const fs::path& cacheFolder, const std::string& path) {
  // Asked first, so that a file already set aside is not read and set aside again.
  if (Files::IsSetAside(path)) return false;
  const fs::path file = cacheFolder / path;
  if (path.ends_with(".json")) {
    const std::optional<std::string> bytes = Files::Read(file);
    if (!bytes || !IsReadable(path, *bytes)) {
      Files::SetAside(file, bytes ? "it is not JSON" : "it cannot be opened");
      return false;
    }
  }
  return IsLeftOut(cacheFolder, BundleOf(path));
}

/// The failure of a request that met content which cannot be used, told apart from one of the network.
[[noreturn]] void ThrowDamage(const ContentError& error) {
  // A request hands on only the text of its failure, so this prefix, which IsDamage looks for,
  // stands in for the exception's type.
  throw std::runtime_error(std::string(ContentService::kDamaged) + error.what());
}

std::int64_t TotalSize(const ContentCatalogue& part) {
  std::int64_t bytes = 0;
  for (const auto& [path, entry] : part.files) bytes += entry.size;
  return bytes;
}

// One slash at the end of the server's address is dropped. Each segment is encoded by itself, so
// the slashes between them survive: "levels/5.5/a b.json" ends in "/levels/5.5/a%20b.json".
std::string AddressOf(std::string server, const fs::path& path) {
  if (server.ends_with('/')) server.pop_back();
  for (const fs::path& segment : path) server += "/" + Http::PercentEncode(segment.string());
  return server;
}

void DownloadInto(const fs::path& folder, const ContentCatalogue& wanted, const std::string& server,
                  const std::atomic<bool>& abandon) {
  if (TotalSize(wanted) > kLargestDownload) throw std::runtime_error("the download is too large");
  // Everything is held in memory until the last file has passed its checks, so a refused file
  // leaves nothing on the disk. The total limit above therefore bounds the memory too.
  std::map<fs::path, std::string> received;
  for (const auto& [path, entry] : wanted.files) {
    // The promised size is also the limit for the answer.
    const Http::Limits limits{static_cast<std::size_t>(entry.size), kDownloadSeconds};
    const std::string& bytes = received[folder / path] = Http::Get(AddressOf(server, path), limits, abandon);
    if (!entry.Matches(bytes)) throw std::runtime_error(path + " is not what the catalogue promised");
    // Kept, it would be set aside and fetched again at every attempt.
    if (!IsReadable(path, bytes)) throw std::runtime_error(path + " is served damaged");
  }
  try {
    for (const auto& [file, bytes] : received) Files::WriteOrThrow(file, bytes);
  } catch (const std::exception&) {
    std::error_code ignored;
    // A failed write may leave some files behind, so the whole list is removed, written or not.
    // Errors in removing are ignored to let the first one through.
    for (const auto& [file, bytes] : received) fs::remove(file, ignored);
    throw;
  }
}

}  // namespace

ContentService::ContentService(const Settings& settings, const fs::path& dataFolder, const Network& network)
    : Service(settings),
      network(network),
      cacheFolder(dataFolder / "downloads"),
      storedCatalogue(dataFolder / ContentCatalogue::kFileName) {
  // Mounted even when no server is set, so earlier downloads still count. The filter holds its own
  // copy of the folder and does not depend on this object.
  Content::Mount(cacheFolder,
                 [cacheFolder = cacheFolder](const std::string& path) { return AdmitsDownload(cacheFolder, path); });
  if (settings.contentAddress.empty() || !Files::Exists(storedCatalogue)) return;
  try {
    // The stored copy lets labels find files not yet downloaded before any fetch has ended. If it
    // cannot be parsed it is set aside, and the catalogue stays empty until a fetch succeeds.
    catalogue = ContentCatalogue::Parse(Files::Read(storedCatalogue).value_or(""));
  } catch (const std::exception& error) {
    Files::SetAside(storedCatalogue, error.what());
  }
}

template <class T>
Request<T> ContentService::After(const Request<>& first, std::string_view call, std::function<T()> work) {
  // This request ends with the error of `first`, or else with the outcome of `work`, which does
  // not start if `first` fails. The callbacks run after this function has returned, so they
  // capture by value, and the name, a mere view, is copied into a string.
  Request<T> answer;
  first.Then(nullptr, [=, this, call = std::string(call)](const Request<>& before) {
    if (!before.Succeeded()) return answer.Fail(before.Error());
    Answer<T>(call, work).Then(nullptr, [answer](const Request<T>& done) {
      done.Succeeded() ? answer.Succeed(done.Result()) : answer.Fail(done.Error());
    });
  });
  return answer;
}

Request<> ContentService::Initialize() {
  return settings.contentAddress.empty() ? Do("content.catalogue") : FetchCatalogue();
}

Request<> ContentService::FetchCatalogue() {
  // Callers that come while a fetch is under way share its request; once it is done, the next call
  // starts a new one.
  if (catalogueFetch && !catalogueFetch->IsDone()) return *catalogueFetch;
  Request<> fetched = catalogueFetch.emplace();
  const auto adopt = [this, fetched](const Request<std::string>& answer) {
    try {
      if (settings.Fails("content.catalogue")) throw std::runtime_error("the service is unavailable");
      // Adopted before the request succeeds, so that work waiting on it in After sees the new
      // catalogue.
      AdoptCatalogue(answer.Result());
      fetched.Succeed({}, settings.LagSeconds("content.catalogue"));
    } catch (const std::exception& error) {
      Log::Error("The content catalogue could not be fetched: {}", error.what());
      fetched.Fail(error.what());
    }
  };
  network.Get(AddressOf(settings.contentAddress, ContentCatalogue::kFileName)).Then(nullptr, adopt);
  return fetched;
}

void ContentService::AdoptCatalogue(const std::string& json) {
  // Parsing comes before the exchange, so malformed text throws and leaves the previous catalogue
  // in place.
  const std::optional<ContentCatalogue> previous = std::exchange(catalogue, ContentCatalogue::Parse(json));
  if (Files::Read(storedCatalogue) == json) return;

  // What has changed on the server is dropped, and so is downloaded again.
  for (const auto& [path, old] : previous.value_or(ContentCatalogue()).files) {
    const auto current = catalogue->files.find(path);
    std::error_code ignored;
    // Only the sum counts: a file whose labels alone have changed stays in the cache.
    if (current == catalogue->files.end() || current->second.sha256 != old.sha256) {
      fs::remove(cacheFolder / path, ignored);
    }
  }
  // Stored after the removals. If the game stops in between, the next start still has the old
  // catalogue and the comparison is made again.
  Files::Write(storedCatalogue, json);
  Content::Rescan();
}

Request<ContentLocations> ContentService::Locate(const std::vector<std::string>& labels, Content::Join join) {
  const std::function<ContentLocations()> find = [=, this] {
    try {
      return Matching(labels, join);
    } catch (const ContentError& error) {
      ThrowDamage(error);
    }
  };
  // What ships must play with no network, so only a level that does not ship waits for the server.
  if (!catalogue && !settings.contentAddress.empty() && std::ranges::any_of(labels, IsLeftOutLevel)) {
    return After(FetchCatalogue(), "content.locate", find);
  }
  return Answer("content.locate", find);
}

// Joins the labelled files of the mounted content with those that could be downloaded. With no
// labels, an intersection takes in every such file of the catalogue and a union none.
ContentLocations ContentService::Matching(const std::vector<std::string>& labels, Content::Join join) const {
  ContentLocations found = Content::Labelled(labels, join);
  if (!catalogue) return found;
  for (const auto& [path, entry] : catalogue->files) {
    const auto carried = [&own = entry.labels](const std::string& label) { return std::ranges::count(own, label) > 0; };
    const bool matches =
        join == Content::Join::Union ? std::ranges::any_of(labels, carried) : std::ranges::all_of(labels, carried);
    // Skipping files that already exist keeps the result distinct.
    if (matches && !Content::Exists(path) && IsLeftOut(cacheFolder, BundleOf(path))) found.push_back(path);
  }
  std::ranges::sort(found);
  return found;
}

// Widens each location to its bundle: asking for "levels/5.5/level.json" gives every absent file
// under "levels/5.5". Without a catalogue nothing counts as missing, so a download then succeeds
// at once.
ContentCatalogue ContentService::Missing(const ContentLocations& locations) const {
  ContentCatalogue missing;
  if (!catalogue) return missing;
  std::set<std::string> bundles;
  for (const std::string& location : locations) bundles.insert(BundleOf(location));
  for (const auto& [path, entry] : catalogue->files) {
    const std::string bundle = BundleOf(path);
    if (!Content::Exists(path) && bundles.contains(bundle) && IsLeftOut(cacheFolder, bundle)) {
      missing.files[path] = entry;
    }
  }
  return missing;
}

Request<> ContentService::Load(const std::string& location) {
  const std::function<Done()> check = [location] {
    // A download also succeeds when the catalogue does not list the location, so the file itself
    // is looked up again here.
    Content::OnDisk(location);
    return Done{};
  };
  if (Content::Exists(location)) return Answer("content.load", check);
  return After(Download({location}), "content.load", check);
}

Request<Ref<SceneObject>> ContentService::Instantiate(const std::string& location, Ref<SceneObject> parent) {
  // CancelInstantiations raises `generation`, so a request that remembers an older number fails
  // when its turn comes. `hadParent` tells a parent destroyed meanwhile from one never given, as
  // both references are empty by then.
  const std::function<Ref<SceneObject>()> make = [=, this, hadParent = !!parent, askedIn = generation] {
    if (askedIn != generation || (hadParent && !parent)) throw std::runtime_error("it is no longer wanted");
    return Make(location, parent);
  };
  // A file in the cache may belong to a bundle with gaps, for instance after a new catalogue has
  // dropped changed files, so its bundle is checked. A file that the build holds skips that.
  const bool isWhole = Content::Exists(location) && !Files::Exists(cacheFolder / location);
  if (isWhole || Missing({location}).files.empty()) return Answer("content.instantiate", make);
  return After(Download({location}), "content.instantiate", make);
}

Ref<SceneObject> ContentService::Make(const std::string& location, Ref<SceneObject> parent) {
  const std::string file = Content::Locate(location, {}, ".json");
  // Forgets objects destroyed without Release, or the list would keep growing.
  std::erase_if(made, [](const Made& entry) { return !entry.object; });
  try {
    const Ref<SceneObject> object = Template::Load(file).Instantiate(parent);
    made.push_back({object, file});
    return object;
  } catch (const ContentError& error) {
    ThrowDamage(error);
  }
}

void ContentService::Release(Ref<SceneObject> instance) {
  if (!instance) return;
  const auto entry = std::ranges::find_if(made, [&](const Made& other) { return other.object == instance; });
  // The template is found through the list kept by Make; an object from elsewhere is just
  // destroyed.
  if (entry != made.end()) Content::Forget(BundleOf(entry->location));
  instance->Destroy();
}

Request<std::int64_t> ContentService::DownloadSize(const ContentLocations& locations) {
  return Answer<std::int64_t>("content.size", [=, this] { return TotalSize(Missing(locations)); });
}

Request<> ContentService::Download(const ContentLocations& locations) {
  const ContentCatalogue missing = Missing(locations);
  if (missing.files.empty()) return Do("content.download");
  if (!network.IsReachable()) return Refuse<Done>("content.download", "there is no network");

  // The worker gets copies of the list and the address, because a fetch may replace the catalogue
  // while it runs.
  Request<> download = AnswerFromWorker<Done>("content.download", [this, missing, server = settings.contentAddress] {
    DownloadInto(cacheFolder, missing, server, network.Abandoned());
    return Done{};
  });
  // Attached before the request is handed to After, whose next step expects the new files in the
  // content.
  download.Then(nullptr, [](const Request<>& done) {
    if (!done.Succeeded()) return Log::Error("A download failed: {}", done.Error());
    Content::Rescan();
  });
  return download;
}

bool ContentService::ClearCache() {
  const auto usesCache = [this](const Made& entry) {
    // Entries whose object is already gone do not hold the cache.
    return entry.object && Files::Exists(cacheFolder / entry.location);
  };
  if (std::ranges::any_of(made, usesCache)) return false;
  std::error_code error;
  fs::remove_all(cacheFolder, error);
  // Done even after an error, since part of the files may have been removed. The stored catalogue
  // lies outside the cache folder, so what was cleared can still be located and downloaded again.
  Content::Rescan();
  return !error;
}
