/*
 * Works out whether the player must be asked and stores the answer under one preference key, which
 * a later update reads back as Obtained.
 */
#include "platform/ads/consent.h"

#include "platform/cards/service_card.h"
#include "platform/storage/prefs.h"

Request<> Consent::Update(const ConsentParameters& parameters) {
  const bool required = !parameters.underAge && (settings.consentRequired || !parameters.testDevices.empty());
  return Do("consent.update", [this, required] {
    status = Prefs::Has(kAnswerKey) ? ConsentStatus::Obtained : ConsentStatus::Required;
    // Comes last, so that it overrules even a stored answer: for a child the status is NotRequired
    // although the key exists.
    if (!required) status = ConsentStatus::NotRequired;
  });
}

Request<> Consent::ShowForm() {
  if (settings.Fails("consent.show")) return Refuse<Done>("consent.show");
  Request<> answered;
  ServiceCard::Open("consent_form", [this, answered](const std::string& answer) {
    Prefs::SetString(kAnswerKey, answer);
    Prefs::Save();
    status = ConsentStatus::Obtained;
    answered.Succeed({}, settings.LagSeconds("consent.show"));
  });
  return answered;
}
