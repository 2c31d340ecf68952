/*
 * Lets a scene renderer draw and measure itself through the shared lettering code.
 */
#include "engine/text/world_text.h"

#include "engine/assets/describe.h"

REGISTER_CLASS(WorldText, Renderer);

void WorldText::Describe(ClassInfo<WorldText>& info) {
  DescribeLettering(info);
  info.Field("area", &WorldText::area).Field("letterColor", &WorldText::letterColor);
}

WorldText::WorldText() {
  // TextStyle's default of 40 would mean forty world units here.
  constexpr float kReadableSize = 0.5f;
  size = kReadableSize;
}

void WorldText::Draw(DrawList& list) { DrawLetters(list, letterColor, Color{}); }

Rect WorldText::LocalBounds() const {
  // Block counts from the room's corner, so Room().Min() is added to reach the object's own space.
  const Rect block = Lines().Block();
  return Rect::Around(Room().Min() + block.Centre(), block.Size());
}
