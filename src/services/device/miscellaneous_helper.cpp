/*
 * Passes small requests from the game to the platform's device object: toasts, clipboard, mail
 * links, backgrounding and settings pages. Describe publishes the operations by name so that
 * content can bind them, and each fetches the device through TheDevice at the moment of the call,
 * so no state is kept here. The network check stands apart: it reads the platform's settings
 * instead of the device and is not among the published operations.
 */
#include "services/device/miscellaneous_helper.h"

#include "engine/assets/describe.h"
#include "platform/network/http.h"
#include "platform/platform.h"

REGISTER_CLASS(MiscellaneousHelper, Component);

namespace {

using Page = Device::SettingsPage;

Device& TheDevice() { return Platform::Get().device; }

}  // namespace

// The quoted names are what content binds to; when a method is renamed, its string has to stay as
// it is or the content must change with it.
void MiscellaneousHelper::Describe(ClassInfo<MiscellaneousHelper>& info) {
  info.Operation("ShowToastMessage", &MiscellaneousHelper::ShowToastMessage)
      .Operation("CopyTextToClipboard", &MiscellaneousHelper::CopyTextToClipboard)
      .Operation("ContactUS", &MiscellaneousHelper::ContactUS)
      .Operation("MoveAppToBackground", &MiscellaneousHelper::MoveAppToBackground)
      .Operation("OpenSettingsWifi", &MiscellaneousHelper::OpenSettingsWifi)
      .Operation("OpenSettingsMicrophone", &MiscellaneousHelper::OpenSettingsMicrophone)
      .Operation("OpenSettingsCamera", &MiscellaneousHelper::OpenSettingsCamera)
      .Operation("OpenSettingsExternalStorage", &MiscellaneousHelper::OpenSettingsExternalStorage)
      .Operation("OpenAdsSettings", &MiscellaneousHelper::OpenAdsSettings);
}

// A desktop has no such check, and a player with no network plays everything that ships: only the settings can say no.
bool MiscellaneousHelper::HasNetworkConnection() { return Platform::Get().settings.reachability != Reachability::None; }

void MiscellaneousHelper::ShowToastMessage(const std::string& message) { TheDevice().ShowToast(message); }

void MiscellaneousHelper::CopyTextToClipboard(const std::string& textToCopy) {
  TheDevice().CopyToClipboard(textToCopy);
}

// Both parts are percent-encoded because a space, `&` or `?` would otherwise cut the link short: a
// name such as "Cats & Dogs" has to arrive as one subject.
void MiscellaneousHelper::ContactUS(const std::string& gameName, const std::string& email) {
  TheDevice().OpenLink(fmt::format("mailto:{}?subject={}", Http::PercentEncode(email), Http::PercentEncode(gameName)));
}

// The argument is ignored, so callers may pass any string.
void MiscellaneousHelper::MoveAppToBackground(const std::string& /*arg*/) { TheDevice().MoveToBackground(); }

void MiscellaneousHelper::OpenSettingsWifi() { TheDevice().OpenSettings(Page::Network); }

void MiscellaneousHelper::OpenSettingsMicrophone() { TheDevice().OpenSettings(Page::Microphone); }

void MiscellaneousHelper::OpenSettingsCamera() { TheDevice().OpenSettings(Page::Camera); }

void MiscellaneousHelper::OpenSettingsExternalStorage() { TheDevice().OpenSettings(Page::Storage); }

void MiscellaneousHelper::OpenAdsSettings() { TheDevice().OpenSettings(Page::Ads); }
