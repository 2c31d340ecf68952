/*
 * Builds cards from templates on one shared overlay, which Tray switches on and Close switches off
 * again after the last card. A press goes from a CardButton to ServiceCard::Choose, which closes
 * the card and then runs the callback given to Open. Modal cards cover the game's input from
 * OnEnable to OnDisable, and their buttons ignore presses until half a second after the card's
 * first frame.
 */
#include "platform/cards/service_card.h"

#include <algorithm>

#include "engine/assets/content.h"
#include "engine/assets/describe.h"
#include "engine/assets/template.h"
#include "engine/input/input.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text.h"
#include "platform/platform.h"

REGISTER_CLASS(CardSection, Component);
REGISTER_CLASS(ServiceCard, CardSection);

namespace {

constexpr const char* kFolder = "platform/";
constexpr const char* kTextsFile = "platform/texts.json";
/// The columns of that file.
constexpr std::array<std::string_view, 4> kLanguages = {"en", "es", "ja", "ar"};
/// Longer than it takes to see a card come up and to hold back a click that was already on its way.
constexpr double kSettleSeconds = 0.5;

/// The canvas that all cards share, with the camera that draws it. It is switched off while it is empty.
Static<Ref<SceneObject>> overlay;

// Makes the overlay on first use and keeps it across scenes. It must be activated on each call,
// because Close may have switched it off.
Ref<SceneObject> Tray() {
  if (!overlay) {
    overlay = Template::Load("platform/kit/overlay").Instantiate();
    overlay->KeepAcrossScenes();
  }
  overlay->SetActive(true);
  return overlay->Find("Cards");
}

// A key wins over an English text, since the rows are compared by their first column only while no
// key has matched. A row with too few columns throws, which Translate catches.
std::string LookUp(const std::string& text) {
  const std::shared_ptr<const Value> rows = Content::Source(kTextsFile);
  const Value* row = rows->Find(text);
  for (const Value& other : rows->Members()) {
    if (!row && other.AsList().at(0).String() == text) row = &other;
  }
  if (!row) return text;
  // The position in kLanguages is the column: "ja" reads column 2, and a language that is not
  // listed falls back to column 0, English.
  const auto language = std::ranges::find(kLanguages, Platform::Get().device.LanguageCode());
  return row->AsList().at(language == kLanguages.end() ? 0 : language - kLanguages.begin()).String();
}

/// Closes the card that it is on. A press that goes down while the card settles is no answer, even if it ends later.
class CardButton : public Button {
 public:
  static void Describe(ClassInfo<CardButton>& info) { info.Field("choice", &CardButton::choice); }
  void OnCreate() override {
    onClick.Add(this, [this] { Card().Choose(choice); });
  }
  void OnPointerDown(const PointerEvent& event) override {
    Button::OnPointerDown(event);
    // Judged when the press begins and used when it ends: pressed 0.4 s after the first frame and
    // released at 0.7 s, it is still dropped.
    early = Card().IsSettling();
  }
  void OnPointerClick(const PointerEvent& event) override {
    if (!std::exchange(early, false)) Button::OnPointerClick(event);
  }
  // A submit has no separate press and release, so the moment itself is tested.
  void OnSubmit() override {
    if (!Card().IsSettling()) Button::OnSubmit();
  }

  std::string choice;

 private:
  ServiceCard& Card() const { return *object->GetAbove<ServiceCard>(); }

  bool early = false;
};

}  // namespace

REGISTER_CLASS(CardButton, Button);

void CardSection::SetText(std::string_view part, const std::string& text) {
  // Hidden texts are included, so a part can be filled in before ShowPart reveals it.
  Text& label = *Part(part).GetBelow<Text>(Hidden::Include);
  label.markup = false;
  label.text = text;
}

void CardSection::ShowPart(std::string_view part, bool shown) { Part(part).SetActive(shown); }

void CardSection::Tint(std::string_view part, Color color) { Part(part).Get<Graphic>()->color = color; }

void CardSection::Offer(std::string_view part, const std::string& choice) {
  Part(part).Get<CardButton>()->choice = choice;
}

void CardSection::Pin(std::string_view part, Vec2 place) {
  Box& box = Box::Of(Part(part));
  // Anchor and pivot take the same fractions, so (1, 1) ties the part's own top right corner to
  // that of the area, rather than letting the part hang over the edge.
  box.SetAnchors(Anchor::At(place));
  box.SetPivot(place);
}

// The first object of that name wins, so names that the code uses should be unique within a card
// or row.
SceneObject& CardSection::Part(std::string_view name) const {
  for (const Ref<SceneObject> part : object->Tree()) {
    if (part->name == name) return *part;
  }
  throw ContentError(fmt::format("{} has no part \"{}\"", object->Path(), name));
}

void ServiceCard::Describe(ClassInfo<ServiceCard>& info) {
  info.Field("modal", &ServiceCard::modal)
      .Field("backChoice", &ServiceCard::backChoice)
      .Operation("OpenPage", &ServiceCard::OpenPage);
}

Ref<ServiceCard> ServiceCard::Open(const std::string& name, Chosen chosen) {
  const Ref<SceneObject> made = Template::Load(kFolder + name).Instantiate(Tray());
  // Hidden texts are translated too, as they may be shown later. Texts set afterwards with SetText
  // do not pass through here.
  for (const Ref<Text> label : made->GetAllBelow<Text>(Hidden::Include)) label->text = Translate(label->text);
  const Ref<ServiceCard> card = made->Get<ServiceCard>();
  card->chosen = std::move(chosen);
  // Only a modal card selects its first button; another kind leaves the game's selection alone.
  if (const Ref<Button> first = made->GetBelow<Button>(); first && card->modal) first->Select();
  return card;
}

bool ServiceCard::OpenPage(const std::string& name) {
  const std::string page = "pages/" + name;
  return Content::Exists(kFolder + page + ".json") && Open(page);
}

std::string ServiceCard::Translate(const std::string& text) {
  // A bad row costs a line in the log, not the card: the text appears untranslated.
  try {
    return LookUp(text);
  } catch (const std::exception& error) {
    Log::Error("{} has no usable row for \"{}\": {}", kTextsFile, text, error.what());
    return text;
  }
}

void ServiceCard::OnEnable() {
  // Add and Remove must stay paired, so `modal` may not change while the card is enabled.
  if (modal) InputCover::Add();
}

void ServiceCard::OnDisable() {
  if (modal) InputCover::Remove();
}

void ServiceCard::OnFrame() {
  // The clock starts at the first frame and not in Open, so time spent loading does not use up the
  // settling time.
  if (shownAt < 0) shownAt = Clock::Real();
  // The key is taken last, so a card that is covered or has no back choice leaves it untouched.
  if (modal && backChoice && IsFrontmost() && InputCover::TakeBackKey()) Choose(*backChoice);
}

// A card that has had no frame yet counts as settling. One first shown at 10.0 settles at 10.4 and
// no longer at 10.5.
bool ServiceCard::IsSettling() const { return modal && (shownAt < 0 || Clock::Real() - shownAt < kSettleSeconds); }

bool ServiceCard::AnySettling() {
  return overlay && overlay->IsActive() &&
         std::ranges::any_of(overlay->GetAllBelow<ServiceCard>(), &ServiceCard::IsSettling);
}

bool ServiceCard::IsFrontmost() const {
  const std::vector<Ref<ServiceCard>> cards = object->Parent()->GetAllBelow<ServiceCard>();
  // Searches from the back, past cards that are not modal. The result is dereferenced unchecked,
  // so call this only on a modal card, as OnFrame does.
  return *std::find_if(cards.rbegin(), cards.rend(), [](Ref<ServiceCard> card) { return card->modal; }) == this;
}

Ref<CardSection> ServiceCard::AddRow() {
  const SceneObject& model = Part("Row");
  const Ref<SceneObject> row = model.Copy(model.Parent());
  // The new name keeps Part("Row") pointing at the model for the next copy.
  row->name = fmt::format("Row{}", ++rowCount);
  row->SetActive(true);
  return row->Add<CardSection>();
}

void ServiceCard::Choose(const std::string& choice) {
  // Taken out before closing, so a second choice finds no callback. As it runs after Close, it may
  // open another card, for which Tray switches the overlay on again.
  const Chosen callback = std::exchange(chosen, {});
  Close();
  if (callback) callback(choice);
}

void ServiceCard::Close() {
  // Hidden before it is destroyed, so that the search below, which leaves out hidden cards, does
  // not count this one.
  object->SetActive(false);
  object->Destroy();
  if (overlay && !overlay->GetBelow<ServiceCard>()) overlay->SetActive(false);
}

void ServiceCard::CloseAfter(double seconds) { CallAfter("Close", seconds, &ServiceCard::Close); }
