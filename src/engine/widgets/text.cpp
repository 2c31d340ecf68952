/*
 * Registers the text and the arranger that fits a box to it, and finds the link at a world point
 * by measuring from the lower left corner of the text's box.
 */
#include "engine/widgets/text.h"

#include "engine/assets/describe.h"

REGISTER_CLASS(Text, Graphic);

void Text::Describe(ClassInfo<Text>& info) { DescribeLettering(info); }

std::optional<std::string> Text::LinkAt(Vec3 worldPoint) const {
  return Lines().LinkAt(Vec2(object->ToLocal(worldPoint)) - Room().Min());
}

REGISTER_CLASS(FitToText, Arranger);

void FitToText::Describe(ClassInfo<FitToText>& info) { info.Field("width", &FitToText::width); }

void FitToText::Validate() {
  if (!Get<Text>()) throw ContentError("it needs a Text on the same object");
}

void FitToText::Arrange() {
  if (!label) label = Get<Text>();
  // Zero stands for no limit, so the width comes from the text.
  const float limit = width ? 0 : Frame().Size().x;
  const TextStyle style = label->FullStyle();
  // Arrange also runs each late frame, so the text is measured again only if its style, letters or
  // limit changed.
  if (fittedStyle == style && fittedText == label->text && fittedWidth == limit) return;
  fittedStyle = style;
  fittedText = label->text;
  fittedWidth = limit;
  const Vec2 needed = label->PreferredSize(limit);
  Frame().SetSize({width ? needed.x : limit, needed.y});
}
