/*
 * Keeps the reminders in a map by id and mirrors that map as one JSON array in the preferences.
 * Send rewrites the array after a change, and Restore reads it back in a later run. Nothing fires
 * at a set time: Status compares fireTime with the clock when asked, and OfferDue uses it to put
 * the due ones on a card. Offering leaves the map as it is; CancelAll empties it.
 */
#include "platform/device/notification_center.h"

#include <nlohmann/json.hpp>

#include "platform/cards/service_card.h"
#include "platform/storage/binary_date_string.h"
#include "platform/storage/prefs.h"

namespace {

using nlohmann::json;

constexpr const char* kStoredKey = "notifications.sent";

json ToJson(const Notification& sent) {
  return {{"id", sent.id},
          {"channel", sent.channel},
          {"title", sent.title},
          {"text", sent.text},
          {"smallIcon", sent.smallIcon},
          {"fireTime", BinaryDateString::From(sent.fireTime, DateKind::Utc)},
          {"color", {sent.color.r, sent.color.g, sent.color.b}},
          {"number", sent.number}};
}

// The inverse of ToJson, with alpha set to 1 because it is not stored. A missing key, a wrong type
// or an unreadable time throws, and Restore catches it.
Notification FromJson(const json& stored) {
  const json& color = stored.at("color");
  return {.id = stored.at("id"),
          .channel = stored.at("channel"),
          .title = stored.at("title"),
          .text = stored.at("text"),
          .smallIcon = stored.at("smallIcon"),
          .fireTime = BinaryDateString::Parse(stored.at("fireTime").get<std::string>()).value(),
          .color = {color.at(0).get<float>(), color.at(1).get<float>(), color.at(2).get<float>(), 1},
          .number = stored.at("number")};
}

}  // namespace

void NotificationCenter::Restore() {
  try {
    // With nothing stored, the default parses to an empty array. An exception ends the loop, and
    // the entries read before it stay.
    for (const json& stored : json::parse(Prefs::GetString(kStoredKey, "[]"))) {
      const Notification notification = FromJson(stored);
      notifications[notification.id] = notification;
    }
  } catch (const std::exception& error) {
    Log::Error("The stored notifications cannot be read: {}", error.what());
  }
}

void NotificationCenter::Send(const Notification& notification) {
  if (!HasPermission() || !channels.contains(notification.channel)) {
    return Log::Warning("Notification {} is dropped: it has no channel or no permission", notification.id);
  }
  notifications[notification.id] = notification;
  Store();
}

void NotificationCenter::CancelAll() {
  notifications.clear();
  Prefs::Delete(kStoredKey);
}

NotificationStatus NotificationCenter::Status(int id) const {
  const auto found = notifications.find(id);
  if (found == notifications.end()) return NotificationStatus::Unknown;
  return found->second.fireTime <= Clock::UtcNow() ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

void NotificationCenter::OfferDue(std::function<void()> proceed) {
  openedWith.reset();
  std::vector<Notification> due;
  for (const auto& [id, notification] : notifications) {
    if (Status(id) == NotificationStatus::Delivered) due.push_back(notification);
  }
  if (due.empty() || !HasPermission()) return proceed();
  // The map yields ids in rising order, and the stable sort keeps that order among equal times.
  // Reminder 4 at 10:00 and reminder 9 at 09:00 become rows 1 and 0.
  std::ranges::stable_sort(due, {}, &Notification::fireTime);

  const auto card = ServiceCard::Open("notifications", [this, due, proceed](const std::string& choice) {
    // The choice is a row's index into the captured, sorted copy, so a later change to the map
    // cannot shift it.
    if (!choice.empty()) openedWith = due.at(std::stoul(choice));
    proceed();
  });
  for (std::size_t index = 0; index < due.size(); ++index) {
    const auto row = card->AddRow();
    row->SetText("Heading", due[index].title);
    row->SetText("Detail", due[index].text);
    row->Tint("Badge", due[index].color);
    row->Offer("Open", std::to_string(index));
  }
}

void NotificationCenter::Store() const {
  json stored = json::array();
  for (const auto& [id, notification] : notifications) stored.push_back(ToJson(notification));
  // Text that is not valid UTF-8 gets replacement characters; the default handler would throw.
  Prefs::SetString(kStoredKey, stored.dump(-1, ' ', false, json::error_handler_t::replace));
}
