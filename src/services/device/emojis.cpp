/*
 * Turns emoji named in content into text for reminders. ReadFrom changes a name into a position in
 * the emoji table, VratiEmoji uses that position to fetch the text, and the four getters join the
 * emoji of one numbered set.
 */
#include "services/device/emojis.h"

#include "engine/assets/describe.h"
#include "platform/content/xml_strings.h"

REGISTER_CLASS(Emojis, Component);

namespace {

const XmlStrings& EmojiFile() {
  static Static<std::optional<XmlStrings>> table;
  // Loaded on first use and kept. If loading throws, the table stays empty and the next call tries
  // again.
  if (!table) table = XmlStrings::Load("Emoji/Emoji.xml");
  return *table;
}

std::string Joined(const std::vector<Emojis::EmojiType>& emoji) {
  std::string text;
  for (const Emojis::EmojiType one : emoji) text += Emojis::VratiEmoji(one);
  return emoji.empty() ? text : text + " ";
}

}  // namespace

void Emojis::EmojiType::ReadFrom(const Value& value, ReadContext& /*context*/) {
  const std::vector<std::string>& names = EmojiFile().names;
  const auto found = std::ranges::find(names, value.String());
  if (found == names.end()) throw ContentError::Unknown("there is no emoji", value.String(), names);
  // Names and texts are parallel lists, so this position also finds the text in VratiEmoji.
  position = static_cast<int>(found - names.begin());
}

void Emojis::Emotikoni::Describe(ClassInfo<Emotikoni>& info) {
  info.Field("ime_notifikacije", &Emotikoni::ime_notifikacije)
      .Field("nizEmotikonaPreNotifikacije", &Emotikoni::nizEmotikonaPreNotifikacije)
      .Field("nizEmotikonaPosleNotifikacije", &Emotikoni::nizEmotikonaPosleNotifikacije);
}

void Emojis::Describe(ClassInfo<Emojis>& info) {
  info.Field("notifEmotikoni", &Emojis::notifEmotikoni).Field("notifTitleEmotikoni", &Emojis::notifTitleEmotikoni);
}

std::string Emojis::VratiEmoji(EmojiType emojiTip) {
  std::string text = EmojiFile().texts.at(emojiTip.position);
  for (std::size_t place = 0; (place = text.find("\\x", place)) != std::string::npos;) {
    // Dropping the backslash moves the x to this place, where it becomes a percent sign: \xF0\x9F
    // turns into %F0%9F.
    text.erase(place, 1);
    text[place] = '%';
  }
  return text;
}

std::string Emojis::VratiEmotikonePreNotifikacije(int notif) const {
  // A number without a set makes at() throw std::out_of_range, here and in the getters below.
  return Joined(notifEmotikoni.at(notif).nizEmotikonaPreNotifikacije);
}

std::string Emojis::VratiEmotikonePosleNotifikacije(int notif) const {
  return Joined(notifEmotikoni.at(notif).nizEmotikonaPosleNotifikacije);
}

std::string Emojis::VratiTitleEmotikonePreNotifikacije(int notif) const {
  return Joined(notifTitleEmotikoni.at(notif).nizEmotikonaPreNotifikacije);
}

std::string Emojis::VratiTitleEmotikonePosleNotifikacije(int notif) const {
  return Joined(notifTitleEmotikoni.at(notif).nizEmotikonaPosleNotifikacije);
}
