// WorldText: letters among the sprites, such as the digits on a lock. Sizes are in world units.
#pragma once

#include "engine/render/renderer.h"
#include "engine/text/lettering.h"

class WorldText : public Renderer, public Lettering {
 public:
  static void Describe(ClassInfo<WorldText>& info);
  WorldText();

  void Draw(DrawList& list) override;
  Rect LocalBounds() const override;

  /// The rectangle round the object that the text is wrapped and aligned in; 0 sets no limit.
  Vec2 area{0};
  /// The letters alone; `color` multiplies their outline too.
  Color letterColor;

 private:
  Rect Room() const override { return Rect::Around(Vec2(0), area); }
};
