// Content on demand: finding it by label, making objects of it, and fetching what the build leaves out.
//
// A location is a file's path in the content. Files are downloaded by bundle, which is the first two folders of the
// path ("levels/5.5", "worlds/Temple"), so that a template always comes with its pictures.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/content.h"
#include "engine/core/scene_object.h"
#include "platform/content/content_catalogue.h"
#include "platform/service.h"

class Network;

using ContentLocations = std::vector<std::string>;

class ContentService : public Service {
 public:
  /// Begins the failure of a request that met content which cannot be used, such as a file that is not JSON; the
  /// rest names the file and says what is wrong with it.
  static constexpr std::string_view kDamaged = "damaged content: ";
  static bool IsDamage(std::string_view error) { return error.starts_with(kDamaged); }

  ContentService(const Settings& settings, const std::filesystem::path& dataFolder, const Network& network);

  /// Fetches the server's catalogue, if the settings name a server. Nothing needs to wait for it.
  Request<> Initialize();

  /// Sorted and distinct; they include what is not downloaded yet.
  Request<ContentLocations> Locate(const std::vector<std::string>& labels,
                                   Content::Join join = Content::Join::Intersection);
  /// Makes sure that the file is in the content, by a download if need be.
  Request<> Load(const std::string& location);
  /// The object keeps the local placement of its template. Fails if the parent is destroyed first.
  Request<Ref<SceneObject>> Instantiate(const std::string& location, Ref<SceneObject> parent = {});
  /// Every instantiation that is under way fails and makes nothing.
  void CancelInstantiations() { ++generation; }
  /// Destroys an object at the end of the frame and, if it came from `Instantiate`, lets go of its template.
  void Release(Ref<SceneObject> instance);

  /// In bytes; 0 for what is in the build or the cache.
  Request<std::int64_t> DownloadSize(const ContentLocations& locations);
  /// All or nothing: when one file is refused, none is kept.
  Request<> Download(const ContentLocations& locations);
  /// False, and nothing is removed, while an object made from a download exists.
  bool ClearCache();

 private:
  struct Made {
    Ref<SceneObject> object;
    std::string location;
  };

  template <class T>
  Request<T> After(const Request<>& first, std::string_view call, std::function<T()> work);
  Request<> FetchCatalogue();
  void AdoptCatalogue(const std::string& json);
  ContentLocations Matching(const std::vector<std::string>& labels, Content::Join join) const;
  ContentCatalogue Missing(const ContentLocations& locations) const;
  Ref<SceneObject> Make(const std::string& location, Ref<SceneObject> parent);

  const Network& network;
  std::filesystem::path cacheFolder, storedCatalogue;
  std::optional<ContentCatalogue> catalogue;
  std::optional<Request<>> catalogueFetch;
  std::vector<Made> made;
  int generation = 0;
};
