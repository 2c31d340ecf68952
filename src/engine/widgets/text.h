// Text: letters in a box on a canvas. See Lettering for its fields.
#pragma once

#include "engine/text/lettering.h"
#include "engine/widgets/graphic.h"

class Text : public Graphic, public Lettering {
 public:
  static void Describe(ClassInfo<Text>& info);
  Text() { hittable = false; }

  void Draw(DrawList& list, Color tint) override { DrawLetters(list, color, tint); }
  /// The id of the <link> at a world point.
  std::optional<std::string> LinkAt(Vec3 worldPoint) const;

 private:
  Rect Room() const override { return Frame().LocalRect(); }
};

/// Keeps the box as large as the `Text` on the same object needs.
class FitToText : public Arranger {
 public:
  static void Describe(ClassInfo<FitToText>& info);
  void Validate() override;
  void OnLateFrame() override { Arrange(); }
  void Arrange() override;

  /// Off, the box keeps its width, at which the lines break, and only its height follows.
  bool width = false;

 private:
  Ref<Text> label;
  std::string fittedText;
  std::optional<TextStyle> fittedStyle;
  float fittedWidth = 0;
};
