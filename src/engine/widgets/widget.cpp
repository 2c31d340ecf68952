#include "engine/widgets/widget.h"

#include "engine/assets/describe.h"
#include "engine/widgets/widgets.h"

REGISTER_CLASS(Widget, Component);
REGISTER_CLASS(Arranger, Widget);

Box& Widget::Frame() const {
  if (!frame) frame = &Box::Of(*object);
  return *frame;
}

void Arranger::OnEnable() {
  entry.Join(this);
  Widgets::NoteChange();
}
