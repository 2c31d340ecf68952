// Reminders for a player who is away. A closed game cannot show them, so they are stored with their times, and one
// that has come due is offered when the player next starts the game or returns to it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "platform/service.h"

class ServiceCard;

enum class NotificationStatus { Unknown, Scheduled, Delivered };

struct NotificationChannel {
  std::string id, name, description;
  int importance = 0;
};

struct Notification {
  int id = 0;
  std::string channel, title, text, smallIcon;
  /// UTC.
  Moment fireTime;
  Color color;
  int number = 0;
};

class NotificationCenter : public Service {
 public:
  explicit NotificationCenter(const Settings& settings) : Service(settings) {}

  /// Reads those that an earlier run sent.
  void Restore();

  void RegisterChannel(const NotificationChannel& channel) { channels[channel.id] = channel; }
  /// Reminders show only inside the game, so permission is refused by nothing but the settings.
  bool HasPermission() const { return !settings.Fails("notifications"); }

  /// Replaces the one with the same id. It is dropped without a registered channel or without permission.
  void Send(const Notification& notification);
  /// Those that are scheduled and those that are delivered.
  void CancelAll();
  NotificationStatus Status(int id) const;
  /// The one that the player took at the latest start or return.
  const std::optional<Notification>& OpenedWith() const { return openedWith; }

  /// The application's, before the game starts or resumes: offers those that are due, and calls `proceed` when
  /// the player has taken one or dismissed them; at once when none is due.
  void OfferDue(std::function<void()> proceed);

 private:
  void Store() const;

  std::map<std::string, NotificationChannel> channels;
  std::map<int, Notification> notifications;
  std::optional<Notification> openedWith;
};
