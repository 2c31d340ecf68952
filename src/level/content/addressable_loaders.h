// Routines that fill lists from the content service, for content that is not a level's.
//
// Each makes one request at a time and throws at the first that fails; what it has appended by then stays. The list
// must outlive the routine, as a member of the routine's host does.
#pragma once

#include "engine/core/component.h"

struct AddressableLocationLoader {
  static Routine GetAll(std::string label, std::vector<std::string>& loadedLocations);
};

struct CreateAddressablesLoader {
  /// The objects have no parent.
  static Routine ByLoadedAddress(std::vector<std::string> loadedLocations, std::vector<Ref<SceneObject>>& createdObjs);
};

/// A reference is a template's path in the content.
struct AssetRefLoader {
  static Routine CreateAssetAddToList(std::string reference, std::vector<Ref<SceneObject>>& completedObjs) {
    return CreateAssetsAddToList({std::move(reference)}, completedObjs);
  }
  static Routine CreateAssetsAddToList(std::vector<std::string> references,
                                       std::vector<Ref<SceneObject>>& completedObjs) {
    return CreateAddressablesLoader::ByLoadedAddress(std::move(references), completedObjs);
  }
};

/// Makes an object of each template that it names, when it starts.
class AssetRefObjectData : public Component {
 public:
  static void Describe(ClassInfo<AssetRefObjectData>& info);

  void OnStart() override;

 private:
  Routine LoadAndWaitUntilComplete() { return AssetRefLoader::CreateAssetsAddToList(_references, _completedObj); }

  std::vector<std::string> _references;
  /// Made after the others.
  std::string _sqrARef;
  std::vector<Ref<SceneObject>> _completedObj;
};
