/*
 * Builds the consent paragraph with its two links and opens the page that was clicked. Localize
 * swaps placeholders in the translated paragraph for link markup that carries an id,
 * OnPointerClick turns the id under the pointer into an event, and CustomGdprScreenController
 * answers that event by opening the address set in its content. The ids in the Link constants tie
 * the two halves together.
 */
#include "services/consent/privacy_links.h"

#include "engine/assets/describe.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text.h"
#include "platform/platform.h"
#include "services/consent/localization_manager.h"

REGISTER_CLASS(PrivacyPolicyLinkedText, Component);
REGISTER_CLASS(CustomGdprScreenController, Component);

namespace {

struct Link {
  std::string_view placeholder, id;
  /// The position of its label among the consent texts.
  int label;
};

// This and the label numbers are positions in the language files, so each file has to keep the
// same order of texts.
constexpr int kParagraph = 0;
constexpr Link kPrivacy = {"{{PRIVACY_POLICY}}", "privacy_policy_id", 2};
constexpr Link kTerms = {"{{TERMS_OF_USE}}", "terms_of_services_id", 3};

}  // namespace

void PrivacyPolicyLinkedText::OnEnable() {
  // Only subscribes; the first text is filled in by OnStart.
  LocalizationManager::LocalizeUITexts.Add(this, &PrivacyPolicyLinkedText::Localize);
}

void PrivacyPolicyLinkedText::OnDisable() { LocalizationManager::LocalizeUITexts.Remove(this); }

void PrivacyPolicyLinkedText::Localize() {
  LocalizationManager& texts = *LocalizationManager::instance;
  std::string paragraph = texts.ReturnLocalizedText(kParagraph);
  for (const Link& link : {kTerms, kPrivacy}) {
    const std::size_t place = paragraph.find(link.placeholder);
    // A translation may leave a placeholder out, and its link is then missing from the paragraph.
    // Where one occurs twice, just the first is replaced.
    if (place == std::string::npos) continue;
    paragraph.replace(
        place, link.placeholder.size(),
        fmt::format("<#007B04><link=\"{}\"><u>{}</u></link></color >", link.id, texts.ReturnLocalizedText(link.label)));
  }
  Get<Text>()->text = paragraph;
  Get<Text>()->font = texts.ReturnAppropriateFont();
}

void PrivacyPolicyLinkedText::OnPointerClick(const PointerEvent& event) {
  Log::Error("OnPointerClick fired");
  // Empty when the click hits no link. An empty optional equals neither id, so no event is raised.
  const std::optional<std::string> link = Get<Text>()->LinkAt(event.world);
  if (link == kPrivacy.id) privacyPolicyClicked.Raise();
  if (link == kTerms.id) termsOfServicesClicked.Raise();
}

void CustomGdprScreenController::Describe(ClassInfo<CustomGdprScreenController>& info) {
  info.Field("_acceptBtn", &CustomGdprScreenController::_acceptBtn)
      .Field("_privacy_policy_link", &CustomGdprScreenController::_privacy_policy_link)
      .Field("_terms_of_services_link", &CustomGdprScreenController::_terms_of_services_link)
      .Field("_privacyPolicyLinkedText", &CustomGdprScreenController::_privacyPolicyLinkedText)
      .Operation("ActivateScreen", &CustomGdprScreenController::ActivateScreen)
      .Operation("DeactivateScreen", &CustomGdprScreenController::DeactivateScreen)
      .Operation("OpenPrivacyPolicy", &CustomGdprScreenController::OpenPrivacyPolicy)
      .Operation("OpenTermsOfServices", &CustomGdprScreenController::OpenTermsOfServices);
}

void CustomGdprScreenController::OnStart() {
  // The linked text is used unchecked and has to be set in content, unlike the accept button
  // below.
  _privacyPolicyLinkedText->privacyPolicyClicked.Add(this, &CustomGdprScreenController::OpenPrivacyPolicy);
  _privacyPolicyLinkedText->termsOfServicesClicked.Add(this, &CustomGdprScreenController::OpenTermsOfServices);
  // Passes the click on as this screen's own event, so listeners need not know the button.
  if (_acceptBtn) _acceptBtn->onClick.Add(this, [this] { acceptBtnAction.Raise(); });
}

void CustomGdprScreenController::OpenPrivacyPolicy() { Platform::Get().device.OpenLink(_privacy_policy_link); }

void CustomGdprScreenController::OpenTermsOfServices() { Platform::Get().device.OpenLink(_terms_of_services_link); }
