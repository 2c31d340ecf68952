/*
 * Holds the values of a look, reached as described fields or by fixed string names, and merges two
 * looks into one. Look and Material describe the same fields through one template, and the float
 * getter and setter share one lookup, so a name added there serves both.
 */
#include "engine/render/material.h"

#include "engine/assets/describe.h"

namespace {

// Deduces constness from the look, so GetFloat gets a read-only reference and SetFloat one it can
// assign through. Every branch must name a float, or the return type cannot be deduced.
template <class AnyLook>
auto& FloatNamed(AnyLook& look, std::string_view name) {
  if (name == "_Opacity" || name == "Vector1_D2133A7B") return look.opacity;
  if (name == "Vector1_55DC7FB4") return look.glow;
  if (name == "_EffectAmount") return look.grey;
  if (name == "outlineValue") return look.outline;
  if (name == "BlurX") return look.blur.x;
  if (name == "BlurY") return look.blur.y;
  throw std::invalid_argument(fmt::format("a material has no number \"{}\"", name));
}

void RequireName(std::string_view name, std::string_view known) {
  if (name != known) throw std::invalid_argument(fmt::format("a material has no \"{}\", only \"{}\"", name, known));
}

template <class T>
void DescribeLook(ClassInfo<T>& info) {
  info.Field("color", &Look::color)
      .Field("opacity", &Look::opacity)
      .Field("glow", &Look::glow)
      .Field("grey", &Look::grey)
      .Field("outline", &Look::outline)
      .Field("outlineColor", &Look::outlineColor)
      .Field("blur", &Look::blur)
      .Field("additive", &Look::additive);
}

}  // namespace

REGISTER_CLASS(Material, Asset);

void Look::Describe(ClassInfo<Look>& info) { DescribeLook(info); }

void Material::Describe(ClassInfo<Material>& info) { DescribeLook(info); }

void Look::SetFloat(std::string_view name, float value) { FloatNamed(*this, name) = value; }

float Look::GetFloat(std::string_view name) const { return FloatNamed(*this, name); }

void Look::SetColor(std::string_view name, Color value) {
  RequireName(name, "_TintColor");
  color = value;
}

Color Look::GetColor(std::string_view name) const {
  RequireName(name, "_TintColor");
  return color;
}

void Look::SetTexture(std::string_view name, Picture value) {
  RequireName(name, "_RenTex");
  texture = std::move(value);
}

Look Look::With(const Look& other) const {
  // Opacities of 0.5 and 0.5 give 0.25, while glows of 0.2 and 0.6 give 0.6. A default look
  // changes nothing on either side. The other look's outline colour counts as unset when it equals
  // the default, so it cannot restore that default over a different colour.
  return {.color = color * other.color,
          .opacity = opacity * other.opacity,
          .glow = std::max(glow, other.glow),
          .grey = std::max(grey, other.grey),
          .outline = std::max(outline, other.outline),
          .outlineColor = other.outlineColor == Look().outlineColor ? outlineColor : other.outlineColor,
          .blur = glm::max(blur, other.blur),
          .additive = additive || other.additive,
          .texture = other.texture ? other.texture : texture};
}
