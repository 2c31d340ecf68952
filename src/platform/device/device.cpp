/*
 * Answers the game's requests to the machine through SDL, GLib and the standard library, with
 * settings able to replace or fail several of the answers. Where the player has to choose, a
 * method opens a ServiceCard and returns a Request, which the card's callback settles later.
 * ShowToast is the shared way to tell the player something. The callbacks for sharing and reviews
 * hold the Device by pointer, so it has to outlive those cards.
 */
#include "platform/device/device.h"

#include <SDL.h>
#include <glib.h>

#include <array>
#include <sstream>

#include "engine/core/camera.h"
#include "platform/cards/service_card.h"
#include "platform/network/http.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"

namespace {

constexpr double kToastSeconds = 3;
constexpr std::uintmax_t kBytesInMb = 1 << 20;
constexpr std::string_view kPageScheme = "about:";
constexpr const char* kStarsKey = "review.stars";

/// By SettingsPage.
constexpr std::array kSettingsHints = {
    "Check the connection in your system's network settings.",
    "The microphone is set up in your system's sound settings.",
    "The camera is set up in your system's privacy settings.",
    "Space can be freed in your system's storage settings.",
    "Your choice about ads can be changed in the game's settings.",
};

}  // namespace

Device::Device(const Settings& settings, std::filesystem::path dataFolder, std::string version, Desktop desktop)
    : Service(settings), dataFolder(std::move(dataFolder)), version(std::move(version)), desktop(desktop) {}

int Device::VersionCode() const {
  int code = 0;
  std::istringstream numbers(version);
  // Each part shifts the sum by two decimal places: 1.12.3 goes 1, 112, 11203. Versions keep their
  // order while the parts after the first stay below 100, and std::stoi throws on a part that does
  // not start with a number.
  for (std::string number; std::getline(numbers, number, '.');) code = code * 100 + std::stoi(number);
  return code;
}

std::string Device::Name() const { return settings.deviceName.empty() ? g_get_host_name() : settings.deviceName; }

std::string Device::Model() { return SDL_GetPlatform(); }

std::string Device::LanguageCode() const {
  if (!settings.language.empty()) return settings.language;
  if (desktop == Desktop::Absent) return "en";
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
  // SDL lists the preferred locales best first and keeps the country in a separate field, so this
  // is the language alone. A null list or entry falls back to English.
  return locales && locales->language ? locales->language : "en";
}

Rect Device::SafeArea() { return Rect::Between(Vec2(0), Screen::Size()); }

std::optional<int> Device::FreeSpaceMb() const {
  if (settings.Fails("freeSpace")) return std::nullopt;
  // A negative setting means that the disk is measured; zero or more is taken as the answer.
  if (settings.freeSpaceMb >= 0) return settings.freeSpaceMb;
  std::error_code error;
  const std::uintmax_t megabytes = std::filesystem::space(dataFolder, error).available / kBytesInMb;
  // On failure space() reports the largest possible value, so the error has to be checked before
  // the number is used.
  if (error) return std::nullopt;
  return static_cast<int>(std::min<std::uintmax_t>(megabytes, std::numeric_limits<int>::max()));
}

void Device::ShowToast(const std::string& text) {
  Log::Info("Toast: {}", text);
  if (toast) toast->Close();
  toast = ServiceCard::Open("toast");
  toast->SetText("ToastText", ServiceCard::Translate(text));
  toast->CloseAfter(kToastSeconds);
}

Request<bool> Device::ShowAlert(const Alert& alert) {
  // This sends the earlier card an empty choice, which fails its Request, before alertCard is
  // overwritten.
  HideAlert();
  Request<bool> answer;
  alertCard = ServiceCard::Open("alert", [answer](const std::string& choice) {
    // "confirm" gives true, another non-empty choice gives false, and an empty one fails the
    // Request.
    choice.empty() ? answer.Fail("the alert was hidden") : answer.Succeed(choice == "confirm");
  });
  alertCard->SetText("Title", alert.title);
  alertCard->SetText("AlertConfirm", alert.confirm);
  alertCard->SetText("AlertDecline", alert.decline);
  return answer;
}

void Device::HideAlert() {
  if (alertCard) alertCard->Choose("");
}

bool Device::OpenLink(const std::string& link) {
  Log::Info("Opening {}", link);
  if (link.starts_with(kPageScheme)) {
    if (ServiceCard::OpenPage(link.substr(kPageScheme.size()))) return true;
  } else if (Http::IsAddress(link) || link.starts_with("mailto:")) {
    // SDL hands the link to the desktop's opener as one argument, with no command line in between.
    if (desktop == Desktop::Absent || SDL_OpenURL(link.c_str()) == 0) return true;
  }
  ShowToast("That page cannot be opened here.");
  return false;
}

bool Device::OpenStorePage(const std::string& packageName) {
  if (settings.storeAddress.empty() || settings.Fails("store")) {
    ShowToast("This copy of the game has no store.");
    return false;
  }
  return OpenLink(settings.storeAddress + "/store/apps/details?id=" + Http::PercentEncode(packageName));
}

// The hint is picked by the page's enum value, so the list must follow the order of SettingsPage;
// at() throws for a value beyond it.
void Device::OpenSettings(SettingsPage page) { ShowToast(kSettingsHints.at(static_cast<std::size_t>(page))); }

void Device::CopyToClipboard(const std::string& text) const {
  Log::Info("Copied to the clipboard: {}", text);
  if (desktop == Desktop::Present) SDL_SetClipboardText(text.c_str());
}

void Device::MoveToBackground() const {
  if (SDL_Window* window = desktop == Desktop::Present ? SDL_GetKeyboardFocus() : nullptr) SDL_MinimizeWindow(window);
}

Request<std::string> Device::Share(const std::string& text, const std::string& pictureName,
                                   const std::string& pictureBytes) {
  if (settings.Fails("share")) return Refuse<std::string>("share");
  Request<std::string> answer;
  // The callback can run after this method has returned, so it keeps copies of the text, the name
  // and the bytes.
  const auto card = ServiceCard::Open("share", [=, this](const std::string& target) {
    if (target == "clipboard") {
      CopyToClipboard(text);
      ShowToast("Copied. Paste it wherever you like.");
    } else if (target == "file") {
      const std::filesystem::path file = dataFolder / "shared" / pictureName;
      // The name is checked before anything is written, since it becomes the last part of a path.
      // A failure returns here, so the Request is settled just once.
      if (!Files::IsPlainName(pictureName) || !Files::Write(file, pictureBytes)) {
        return answer.Fail("the picture could not be saved");
      }
      ShowToast(file.string());
    }
    answer.Succeed(target, settings.LagSeconds("share"));
  });
  card->SetText("Body", text);
  card->ShowPart("SharePicture", !pictureBytes.empty());
  return answer;
}

Request<> Device::ShowReview() {
  if (settings.Fails("review.show")) return Refuse<Done>("review.show");
  Request<> closed;
  ServiceCard::Open("review", [this, closed](const std::string& stars) {
    // Closing the sheet without stars stores nothing but still completes the Request.
    if (!stars.empty()) {
      Prefs::SetString(kStarsKey, stars);
      ShowToast("Thank you!");
    }
    closed.Succeed({}, settings.LagSeconds("review.show"));
  });
  return closed;
}

void Device::Vibrate(const std::vector<int>& pattern) const {
  Trace::Note("vibration", fmt::to_string(fmt::join(pattern, ",")));
}
