/*
 * Offers a download, shows its progress and reports its end, with one panel visible at a time.
 * When enabled it asks `AssetManagementController` for the size, and the button starts the
 * download. The controller then calls back through `SetProgress` and finally `DownloadComplete` or
 * `DownloadFailed`. Between those calls `OnFrame` moves the bar by time alone, as no progress
 * within a level is reported.
 */
#include "level/content/download_dialog.h"

#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "level/content/asset_management_controller.h"
#include "ui/dialogs/dialog_ids.h"
#include "ui/dialogs/ui_manager.h"

REGISTER_CLASS(DownloadDialog, Component);
REGISTER_CLASS(DownloadOnWifiDialog, DownloadDialog);
REGISTER_CLASS(DownloadOnMobileDataDialog, DownloadDialog);

void DownloadDialog::Describe(ClassInfo<DownloadDialog>& info) {
  info.Field("numberOfLevelsToDownload", &DownloadDialog::numberOfLevelsToDownload)
      .Field("parts", &DownloadDialog::parts)
      .Field("progressBar", &DownloadDialog::progressBar)
      .Field("percentProgressText", &DownloadDialog::percentProgressText)
      .Field("screenAnim", &DownloadDialog::screenAnim)
      .Field("myId", &DownloadDialog::myId)
      .Field("fakeSpeed", &DownloadDialog::fakeSpeed);
  info.Operation("DownloadButtonClicked", &DownloadDialog::DownloadButtonClicked)
      .Operation("EnablePart", &DownloadDialog::EnablePart);
}

void DownloadDialog::OnEnable() {
  numberOfCompleted = 0;
  fakePercentage = 0;
  fakePercentageInt = 0;
  EnablePart(Part::Offer);
  AssetManagementController::instance->GetDownloadSizeFromDialog(numberOfLevelsToDownload, this);
}

void DownloadDialog::OnFrame() {
  // The bar may run to the end of the level now loading and waits there: with 1 of 4 levels done,
  // the limit is (1 + 1) / 4 = 0.5.
  const float limit = static_cast<float>(numberOfCompleted + 1) / static_cast<float>(numberOfLevelsToDownload);
  if (!downloadInProgress || fakePercentage >= limit) return;
  fakePercentage += Clock::Delta() * fakeSpeed;
  progressBar->fillAmount = fakePercentage;
  // The last step can carry the fraction past 1, so 1.02 must still read 100.
  const int percent = std::min(static_cast<int>(fakePercentage * 100), 100);
  // The text is set only when the whole percentage changes, not on every frame.
  if (std::exchange(fakePercentageInt, percent) != percent) percentProgressText->text = fmt::format("{}%", percent);
}

void DownloadDialog::DownloadButtonClicked() {
  // The download comes last, as it may fail at once and show its own panel.
  EnablePart(Part::Downloading);
  downloadInProgress = true;
  AssetManagementController::instance->DownloadNextLevelsFromDialog(numberOfLevelsToDownload, this);
}

void DownloadDialog::EnablePart(Part part) {
  if (screenAnim) screenAnim->SetBool("isDownloading", part == Part::Downloading);
  // The panel's index is the value of `Part`, so the list in the content must keep the order of
  // that enum.
  for (int i = 0; i < std::ssize(parts); ++i) parts[i]->SetActive(i == static_cast<int>(part));
}

void DownloadDialog::SetSizeOfDownload(int size) { Log::Info("SetSizeOfDownload: {}", size); }

void DownloadDialog::SetProgress(int progress) {
  Log::Info("DownloadDialog SetProgress {}", progress);
  numberOfCompleted = progress;
  // Fewer levels may be found than were asked for, and then this count is not reached;
  // `DownloadComplete` stops the bar instead.
  if (progress != numberOfLevelsToDownload) return;
  downloadInProgress = false;
  progressBar->fillAmount = 1;
}

void DownloadDialog::DownloadFailed() {
  Log::Info("DownloadDialog DownloadFailed ");
  EnablePart(Part::Failed);
  downloadInProgress = false;
}

void DownloadDialog::DownloadComplete() {
  downloadInProgress = false;
  UIManager::closeDialog.Raise(myId);
  UIManager::showDialog.Raise(DialogIDs::MainMenu);
}
