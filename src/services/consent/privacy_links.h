// The paragraph of the consent scene that links to the privacy policy and the terms, and the screen that opens them.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/widgets/controls/pointer_event.h"

class Button;

/// Fills the Text on its object.
class PrivacyPolicyLinkedText : public Component, public PointerListener {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override { Localize(); }
  void OnPointerClick(const PointerEvent& event) override;

  Event<> privacyPolicyClicked, termsOfServicesClicked;

 private:
  void Localize();
};

class CustomGdprScreenController : public Component {
 public:
  static void Describe(ClassInfo<CustomGdprScreenController>& info);
  void OnStart() override;

  void ActivateScreen() { object->SetActive(true); }
  void DeactivateScreen() { object->SetActive(false); }
  void OpenPrivacyPolicy();
  void OpenTermsOfServices();

  Event<> acceptBtnAction;

 private:
  /// May be empty, where the screen only shows the links.
  Ref<Button> _acceptBtn;
  std::string _privacy_policy_link, _terms_of_services_link;
  Ref<PrivacyPolicyLinkedText> _privacyPolicyLinkedText;
};
