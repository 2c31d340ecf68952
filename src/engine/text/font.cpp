#include "engine/text/font.h"

#include "engine/assets/content.h"
#include "engine/assets/describe.h"
#include "engine/text/text_layout.h"

REGISTER_CLASS(Font, Asset);

void Font::Describe(ClassInfo<Font>& info) {
  info.Field("family", &Font::family)
      .Field("bold", &Font::bold)
      .Field("outline", &Font::outline)
      .Field("outlineColor", &Font::outlineColor);
}

void Font::Validate() {
  // A player who lacks the typeface is better served by a substitute than by a refusal.
  if (Content::IsChecking() && !IsFontInstalled(family)) {
    throw ContentError(fmt::format("the font \"{}\" is not installed", family));
  }
}
