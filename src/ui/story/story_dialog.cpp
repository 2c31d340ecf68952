/*
 * Describes the conversation asset to the engine and resolves a line's plain `lineText` into a
 * translatable text through the shared container.
 */
#include "ui/story/story_dialog.h"

#include "engine/assets/describe.h"
#include "ui/localization/scriptable_text.h"
#include "ui/localization/scriptable_text_container.h"

REGISTER_CLASS(StoryDialog, Asset);

void StoryDialog::Describe(ClassInfo<StoryDialog>& info) {
  info.Field("showingPosition", &StoryDialog::showingPosition).Field("storyLines", &StoryDialog::storyLines);
}

void StoryDialog::Localize() const { Log::Info("AAAAA"); }

void StoryDialog::OneLine::Describe(ClassInfo<OneLine>& info) {
  info.Field("character", &OneLine::character).Field("text", &OneLine::text).Field("lineText", &OneLine::lineText);
}

void StoryDialog::OneLine::Localize() {
  if (ScriptableTextContainer::instance) text = ScriptableTextContainer::instance->CreateNewScriptableText(lineText);
  // Without a container `text` keeps what it held, so the error is logged only if the line still
  // has no text at all.
  if (!text) Log::Error("cannot create new SText");
}
