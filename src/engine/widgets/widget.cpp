/*
 * Finds or adds the box of a widget, gives it a size, and enters arrangers into the list that the
 * layout runs through.
 */
#include "engine/widgets/widget.h"

#include "engine/assets/describe.h"
#include "engine/widgets/widgets.h"

REGISTER_CLASS(Widget, Component);
REGISTER_CLASS(Arranger, Widget);

void Widget::Validate() {
  Vec2 natural(0);
  for (const Ref<Widget> widget : object->GetAll<Widget>()) natural = glm::max(natural, widget->NaturalSize());
  if (natural != Vec2(0) && !Get<Box>()) object->Add<Box>();
  Box& box = Frame();
  // Only a box with its anchors in one point and no size of its own takes the natural size.
  if (box.Anchors().min == box.Anchors().max && box.ExtraSize() == Vec2(0)) box.SetExtraSize(natural);
}

Box& Widget::Frame() const {
  if (!frame) frame = &Box::Of(*object);
  return *frame;
}

void Arranger::OnEnable() {
  entry.Join(this);
  // Makes the next layout run even if no box has changed.
  Widgets::NoteChange();
}
