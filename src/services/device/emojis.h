// Emoji that decorate the texts of reminders, in numbered sets.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

class ReadContext;
class Value;

class Emojis : public Component {
 public:
  /// An emoji's position in content/Emoji/Emoji.xml. Content names it by its element there.
  struct EmojiType {
    void ReadFrom(const Value& value, ReadContext& context);

    int position = 0;
  };

  struct Emotikoni {
    static void Describe(ClassInfo<Emotikoni>& info);

    std::string ime_notifikacije;
    /// Before and after the text.
    std::vector<EmojiType> nizEmotikonaPreNotifikacije, nizEmotikonaPosleNotifikacije;
  };

  static inline Instance<Emojis> emojisInstance;

  static void Describe(ClassInfo<Emojis>& info);
  static std::string VratiEmoji(EmojiType emojiTip);

  void OnCreate() override { emojisInstance = this; }

  // What goes before ("Pre") and after ("Posle") a text or a title: the set's emoji and a space, or nothing.
  std::string VratiEmotikonePreNotifikacije(int notif) const;
  std::string VratiEmotikonePosleNotifikacije(int notif) const;
  std::string VratiTitleEmotikonePreNotifikacije(int notif) const;
  std::string VratiTitleEmotikonePosleNotifikacije(int notif) const;

 private:
  std::vector<Emotikoni> notifEmotikoni, notifTitleEmotikoni;
};
