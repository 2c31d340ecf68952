#include "platform/cards/service_card.h"

#include "engine/assets/content.h"
#include "engine/assets/describe.h"
#include "engine/assets/template.h"

REGISTER_CLASS(CardSection, Component);
REGISTER_CLASS(ServiceCard, CardSection);

void CardSection::SetText(std::string_view, const std::string&) {}
void CardSection::ShowPart(std::string_view, bool) {}
void CardSection::Tint(std::string_view, Color) {}
void CardSection::Offer(std::string_view, const std::string&) {}
void CardSection::Pin(std::string_view, Vec2) {}

void ServiceCard::Describe(ClassInfo<ServiceCard>& info) { info.Operation("Choose", &ServiceCard::Choose); }

Ref<ServiceCard> ServiceCard::Open(const std::string& name, Chosen chosen) {
  const Ref<ServiceCard> card = SceneObject::Create(name)->Add<ServiceCard>();
  card->object->KeepAcrossScenes();
  card->chosen = std::move(chosen);
  card->CallAfter("Choose", 0, [card] { card->Choose(""); });
  return card;
}

bool ServiceCard::Exists(const std::string& name) { return Content::Exists("platform/" + name + ".json"); }

std::string ServiceCard::Translate(const std::string& english) { return english; }

Ref<CardSection> ServiceCard::AddRow() { return this; }

void ServiceCard::Choose(const std::string& choice) {
  const Chosen callback = std::exchange(chosen, {});
  Close();
  if (callback) callback(choice);
}

void ServiceCard::Close() {
  object->SetActive(false);
  object->Destroy();
}

void ServiceCard::CloseAfter(double seconds) { CallAfter("Close", seconds, &ServiceCard::Close); }
