// The consent service: whether the player must be asked about personalised ads, the form that asks, and the answer.
#pragma once

#include <string>
#include <vector>

#include "platform/service.h"

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentParameters {
  /// Children are never asked.
  bool underAge = false;
  /// With any listed, consent is required as in the European Economic Area, whatever the settings say.
  std::vector<std::string> testDevices;
};

class Consent : public Service {
 public:
  /// The preference that holds the answer: "personalised" or "general".
  static constexpr const char* kAnswerKey = "consent.answer";

  explicit Consent(const Settings& settings) : Service(settings) {}

  /// Finds out the status, which is Unknown until then.
  Request<> Update(const ConsentParameters& parameters);
  ConsentStatus Status() const { return status; }
  bool IsFormAvailable() const { return status == ConsentStatus::Required || status == ConsentStatus::Obtained; }

  Request<> LoadForm() const { return Do("consent.load"); }
  /// Done when the player has answered; the status is Obtained by then.
  Request<> ShowForm();

 private:
  ConsentStatus status = ConsentStatus::Unknown;
};
