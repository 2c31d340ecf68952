// What an outside service shows: a template under content/platform/ on an overlay canvas of its own, above the game.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"

/// A card, or one row of its list. Its parts are the objects below it, by name.
class CardSection : public Component {
 public:
  /// The part's text, or that of the first text below it. It is shown as it is, without markup.
  void SetText(std::string_view part, const std::string& text);
  void ShowPart(std::string_view part, bool shown);
  void Tint(std::string_view part, Color color);
  /// Makes the part, a button, close the card with `choice`.
  void Offer(std::string_view part, const std::string& choice);
  /// Moves the part to a place given in fractions of the screen from its bottom left corner.
  void Pin(std::string_view part, Vec2 place);

 protected:
  SceneObject& Part(std::string_view name) const;
};

class ServiceCard : public CardSection {
 public:
  using Chosen = std::function<void(const std::string& choice)>;

  static void Describe(ClassInfo<ServiceCard>& info);

  /// `name` is a path below content/platform/. The card outlasts scene loads.
  static Ref<ServiceCard> Open(const std::string& name, Chosen chosen = {});
  /// One of content/platform/pages/; false when there is none of that name.
  static bool OpenPage(const std::string& name);
  /// A row of content/platform/texts.json, by its key or its English, in the device's language. Other texts pass.
  static std::string Translate(const std::string& text);

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  /// A copy of the hidden part "Row", named Row1, Row2 ...
  Ref<CardSection> AddRow();

  /// Closes the card and then calls back, once.
  void Choose(const std::string& choice);
  /// Without calling back.
  void Close();
  void CloseAfter(double seconds);

  /// A modal card takes no answer in its first moment: a press then, or the key that would press its chosen button,
  /// was meant for what lay beneath it just before it came up.
  bool IsSettling() const;
  /// Whether any card on the screen is settling.
  static bool AnySettling();

 private:
  bool IsFrontmost() const;

  /// While a modal card is up, the game hears nothing of the pointer and the keys.
  bool modal = true;
  /// What the back key chooses; with none it does nothing.
  std::optional<std::string> backChoice;
  Chosen chosen;
  int rowCount = 0;
  /// The real time of its first step on the screen; below zero before it.
  double shownAt = -1;
};
