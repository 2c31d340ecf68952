/*
 * Registers the base of drawn widgets and lists the fields described by name.
 */
#include "engine/widgets/graphic.h"

#include "engine/assets/describe.h"

REGISTER_CLASS(Graphic, Widget);

void Graphic::Describe(ClassInfo<Graphic>& info) {
  info.Field("color", &Graphic::color).Field("material", &Graphic::material).Field("hittable", &Graphic::hittable);
}
