// The wall's download dialogs: an offer, a progress bar while the next levels come, and a word if they do not.
#pragma once

#include "engine/core/component.h"

class Animator;
class Image;
class Text;
enum class DialogIDs;

class DownloadDialog : public Component {
 public:
  /// The places in `parts`.
  enum class Part { Offer, Downloading, Failed };

  static void Describe(ClassInfo<DownloadDialog>& info);

  void OnEnable() override;
  void OnFrame() override;

  void DownloadButtonClicked();
  void EnablePart(Part part);
  /// In megabytes.
  void SetSizeOfDownload(int size);
  /// The number of levels that have arrived.
  void SetProgress(int progress);
  void DownloadFailed();
  void DownloadComplete();

 private:
  int numberOfLevelsToDownload = 8;
  std::vector<Ref<SceneObject>> parts;
  Ref<Image> progressBar;
  Ref<Text> percentProgressText;
  Ref<Animator> screenAnim;
  DialogIDs myId{};
  /// Of the whole bar, in a second.
  float fakeSpeed = 0.2f;

  int numberOfCompleted = 0;
  bool downloadInProgress = false;
  /// What the bar shows. It creeps on, but never past the level that is being downloaded.
  float fakePercentage = 0;
  int fakePercentageInt = 0;
};

class DownloadOnWifiDialog : public DownloadDialog {};
class DownloadOnMobileDataDialog : public DownloadDialog {};
