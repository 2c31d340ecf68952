// ScriptableText: one translatable string, held in the current language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/event.h"

class CopyMap;
class LocalizeMe;
class ReadContext;

class ScriptableText : public Asset {
 public:
  /// The text with a key such as "menu.play": the entry "play" of content/text/menu.json. Throws a `ContentError`.
  static Ref<ScriptableText> Named(std::string_view key);

  /// Redraws every label that shows it, then raises `textRefreshed`.
  void Refresh();
  void RegisterNewListener(Ref<LocalizeMe> lok) { listeners.push_back(lok); }
  void DeleteListener(Ref<LocalizeMe> lok) { std::erase(listeners, lok); }

  void SetData(int number, std::string text);
  void LocalizeAsset(std::string text);
  void SaveOriginal() { originalTextData = textData; }
  void ResetData() { LocalizeAsset(originalTextData); }

  /// Its place in the container and in a language file.
  int numberInXML = 0;
  /// Markup: an ampersand may be written "&amp;".
  std::string textData;
  Event<> textRefreshed;

 private:
  std::string originalTextData;
  std::vector<Ref<LocalizeMe>> listeners;
};

template <class T>
struct Codec;

/// Content names a text by its key.
template <>
struct Codec<Ref<ScriptableText>> {
  static constexpr bool kIsPlainData = false;

  static void Read(Ref<ScriptableText>& target, const Value& value, ReadContext& context);
  static Value Write(const Ref<ScriptableText>& source);
  static void Remap(Ref<ScriptableText>& /*target*/, const CopyMap& /*copies*/) {}
};
