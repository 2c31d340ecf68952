/*
 * Asks the content service for locations or new objects, waits for each answer, and appends the
 * results to a list that the caller owns. `AssetRefObjectData` does this with its own references
 * when it starts.
 */
#include "level/content/addressable_loaders.h"

#include "engine/assets/describe.h"
#include "platform/platform.h"

REGISTER_CLASS(AssetRefObjectData, Component);

Routine AddressableLocationLoader::GetAll(std::string label, std::vector<std::string>& loadedLocations) {
  const Request<ContentLocations> found = Platform::Get().content.Locate(std::vector(1, label));
  co_await found;
  std::ranges::copy(found.Result(), std::back_inserter(loadedLocations));
}

Routine CreateAddressablesLoader::ByLoadedAddress(std::vector<std::string> loadedLocations,
                                                  std::vector<Ref<SceneObject>>& createdObjs) {
  for (const std::string& location : loadedLocations) {
    // The next request waits for this one, so the objects are appended in the order of their
    // locations.
    const Request<Ref<SceneObject>> made = Platform::Get().content.Instantiate(location);
    co_await made;
    createdObjs.push_back(made.Result());
  }
}

void AssetRefObjectData::Describe(ClassInfo<AssetRefObjectData>& info) {
  info.Field("_sqrARef", &AssetRefObjectData::_sqrARef).Field("_references", &AssetRefObjectData::_references);
}

void AssetRefObjectData::OnStart() {
  _references.push_back(_sqrARef);
  Run(LoadAndWaitUntilComplete());
}
