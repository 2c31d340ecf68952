/*
 * Holds one string and the labels that show it. SetData stores without redrawing, which lets the
 * container set number and text before it calls Refresh; LocalizeAsset does both at once.
 */
#include "ui/localization/scriptable_text.h"

#include "engine/assets/describe.h"
#include "ui/localization/localize_me.h"
#include "ui/localization/text_tables.h"

REGISTER_CLASS(ScriptableText, Asset);

Ref<ScriptableText> ScriptableText::Named(std::string_view key) { return TextTables::Named(key); }

void ScriptableText::Refresh() {
  // A redraw may show or hide other labels.
  for (const Ref<LocalizeMe> listener : std::vector(listeners)) {
    if (listener) listener->RefreshMe();
  }
  textRefreshed.Raise();
}

void ScriptableText::SetData(int number, std::string text) {
  numberInXML = number;
  textData = std::move(text);
}

void ScriptableText::LocalizeAsset(std::string text) {
  textData = std::move(text);
  Refresh();
}

// A null value leaves the reference empty, while an unknown key throws from Named.
void Codec<Ref<ScriptableText>>::Read(Ref<ScriptableText>& target, const Value& value, ReadContext& /*context*/) {
  target = value.IsNull() ? nullptr : ScriptableText::Named(value.String());
}

Value Codec<Ref<ScriptableText>>::Write(const Ref<ScriptableText>& source) {
  return source ? Value(source->name) : Value();
}
