// The components that keep a label in the player's language.
#pragma once

#include <optional>

#include "engine/assets/actions.h"
#include "engine/core/component.h"

class Font;
class ScriptableText;

/// Gives a label whose text is set by code the font of the language.
class OnlyLocalizeFont : public Component {
 public:
  void Validate() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  void ApplyFont();

 private:
  /// The font that the label was written with.
  std::optional<Ref<Font>> originalFont;
};

/// Shows one text on the `Text` or `WorldText` of its object.
class LocalizeMe : public OnlyLocalizeFont {
 public:
  enum class CaseChange { NO_CHANGE, TO_UPPERCASE, TO_LOWERCASE, CAPITAL_FIRST_WORD, CAPITAL_EVERY_WORD };

  /// A placeholder such as "###", and what stands in for it.
  struct ReplaceText {
    static void Describe(ClassInfo<ReplaceText>& info);
    std::string code, replaceText;
  };

  static void Describe(ClassInfo<LocalizeMe>& info);

  void OnEnable() override;
  void OnDisable() override;

  void RefreshMe();
  void SetReplaceText(int index, const std::string& newReplaseText);
  void SetReplaceText(int index, int newReplaseText) { SetReplaceText(index, std::to_string(newReplaseText)); }
  /// Shows another text from now on.
  void Bind(Ref<ScriptableText> text);

  /// Binds it to the text that reads as the label does now.
  void Localize();
  /// Copies the label into the bound text.
  void UpdateSO();
  bool AreTextsTheSame() const;
  std::string GetCurrentText() const;
  void SetCurrentText(const std::string& text);

  Ref<ScriptableText> textContainer;
  std::vector<ReplaceText> replaceTexts;
  CaseChange changeCaseType = CaseChange::NO_CHANGE;
  Actions didFinishLocalizationEvent;
};
