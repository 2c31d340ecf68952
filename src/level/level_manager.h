// LevelManager: puts one level's content into the holders of the main scene, and starts the level once its content,
// its sounds and the interface sounds have all arrived.
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "level/addressables_holder.h"
#include "ui/dialogs/dialog_ids.h"

class SingleLevel;
class Text;

class LevelManager : public Component {
 public:
  enum class TypeOfLoading {
    Entry,          ///< The active level, behind the menu: after a replay, and after the last level.
    FromScene,      ///< The active level at start, after a reset or a loaded save, or by Play.
    LevelFinished,  ///< The next level after the level-done dialog.
    ChooseLevel,    ///< From level selection, or a restart.
  };

  static void Describe(ClassInfo<LevelManager>& info);
  static inline Instance<LevelManager> instance;
  static inline Static<Event<>> levelStarted, levelFinished;
  static inline Static<bool> isCurrentlyLoadingLevel;
  /// Empty when the content holds no such level of that world.
  static Ref<SingleLevel> GetLevelFromRecources(const std::string& world, const std::string& levelName);
  /// The in-level screen's help, settings and coin buttons; they answer again once the next level has loaded.
  static void SetLevelButtonsInteractive(bool interactive);

  void OnCreate() override;

  /// Loads `singleLevel`, in place of any load that is under way.
  void LoadLevel(TypeOfLoading typeOfLoading);
  void DestroyCurrent();
  Routine WaitAndDestroyCurrent();
  TypeOfLoading GetCurrentTypeOfLoading() const { return currentTypeOfLoading; }

  // The sound manager's reports.
  void SoundsForLevelLoaded() { Arrived(soundsLoaded); }
  void UISoundsLoaded() { Arrived(uiSoundsLoaded); }

  void ResetLevelTasks();
  void LoadAds();
  /// Makes one parentless object of every template with the label.
  Routine InitAndWaitUntilLoaded(std::string label);

  /// The level whose content is in the scene, or on its way there.
  Ref<SingleLevel> singleLevel;
  /// The first also holds the level's zone spots and receives collected items.
  std::vector<Ref<AddressablesHolder>> holders;
  TypeOfLoading currentTypeOfLoading = TypeOfLoading::Entry;

 private:
  void StopLoading();
  Routine LoadPrefabsFromAddressables(Ref<SingleLevel> level);
  Routine SortWaitToCreate(std::vector<std::string> labels, Ref<AddressablesHolder> holder);
  /// Marks the attempt failed, and keeps the first cause that a connection cannot mend.
  void Failed(const std::string& error);
  void ShowDamage();
  void CloseFailureDialog();
  std::vector<Ref<SceneObject>> LoadedObjects() const;
  void ReleaseContent();
  void LoadingFinished();
  /// Sets one flag of the gate; the last to be set starts the level.
  void Arrived(bool& flag);
  void LevelActuallyFullyLoaded();
  void TimerTickForTimeOnLevel();
  void LeaveBreadcrumb(std::string_view prefix) const;

  Ref<Text> levelInfoText;
  std::vector<std::string> AssetLocations;
  std::vector<Ref<SceneObject>> Assets;

  RoutineHandle loading;
  /// No request of the current attempt has failed.
  bool allLoaded = true;
  /// What the current attempt found damaged, such as "levels/1.1/room.json: ...".
  std::string damage;
  /// The dialog that says why the level does not open, while it is up.
  std::optional<DialogIDs> shownFailure;
  bool soundsLoaded = false, prefabsLoaded = false, uiSoundsLoaded = false;
};
