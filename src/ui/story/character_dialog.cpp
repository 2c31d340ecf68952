/*
 * Shows one speaker's side of the story dialog. `StoryDialogPlayer` picks the figure, the face and
 * the words for each line; `DialogText` shows or hides the bubble by whether there are words, and
 * `SpeechBubbleWidth` keeps refitting the bubble to the camera. The parts share no state, so each
 * can be driven alone.
 */
#include "ui/story/character_dialog.h"

#include "engine/assets/describe.h"
#include "engine/core/camera.h"
#include "engine/text/unicode.h"
#include "engine/widgets/box.h"
#include "engine/widgets/text.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/localization/scriptable_text.h"
#include "ui/sound/sound_manager.h"
#include "ui/story/expressions.h"

namespace {

// An index into `spineAnims`, so reordering that list in the scene moves the sound to another
// figure.
constexpr int kOpeningAquariumFigure = 1;

// 700 units at 4:3, and 1400 at 2.16:1.
constexpr float BubbleWidth(float aspect) { return 846.77417f * aspect - 429.032196f; }

}  // namespace

REGISTER_CLASS(DialogText, Component);
REGISTER_CLASS(SpeechBubbleWidth, Component);
REGISTER_CLASS(CharacterDialog, Component);

void DialogText::Describe(ClassInfo<DialogText>& info) { info.Field("dialogText", &DialogText::dialogText); }

void DialogText::Say(Ref<ScriptableText> textToSpeakSo, bool animated) {
  if (!textToSpeakSo || textToSpeakSo->textData.empty()) return object->SetActive(false);
  // Typing from an earlier line must end first, or it would go on adding its characters to the new
  // text.
  tempCor.Stop();
  dialogText->text = animated ? "" : textToSpeakSo->textData;
  // The manager hosts it, so that it goes on while the bubble is hidden.
  if (animated) tempCor = UIManager::instance->Run(TypeText(textToSpeakSo->textData));
  object->SetActive(true);
}

// The text is taken by value because the routine outlives the call that started it. Splitting
// first keeps a character of several bytes whole; 20 characters take 20 frames.
Routine DialogText::TypeText(std::string textToType) {
  const std::vector<std::string> characters = SplitCharacters(textToType);
  for (const std::string& character : characters) {
    dialogText->text += character;
    co_await NextFrame();
  }
}

void SpeechBubbleWidth::Fit() {
  // The camera's shape, as that leaves out the bars on an extreme screen.
  const float width = BubbleWidth(Camera::Main()->Aspect());
  Box& box = Box::Of(*object);
  // Runs every frame, so the box is touched just when the width differs. At 16:9 it comes to about
  // 1076 units.
  if (box.Size().x != width) box.SetSize({width, box.Size().y});
}

void CharacterDialog::Describe(ClassInfo<CharacterDialog>& info) {
  info.Field("characterExpression", &CharacterDialog::characterExpression)
      .Field("dialogText", &CharacterDialog::dialogText)
      .Field("spineAnims", &CharacterDialog::spineAnims);
  info.Operation("ActivateSpineWithIndex", &CharacterDialog::ActivateSpineWithIndex);
}

void CharacterDialog::ActivateSpineWithIndex(int index) {
  if (index == kOpeningAquariumFigure && SoundManager::instance) {
    SoundManager::instance->PlaySound(SoundItem::Dialog_Aquarium_Open);
  }
  // An index that matches no figure, such as the -1 given for a listener, hides them all.
  for (int i = 0; i < std::ssize(spineAnims); ++i) spineAnims[i]->SetActive(i == index);
}
