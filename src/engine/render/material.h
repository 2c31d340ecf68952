// The look that a picture is drawn with: tinted, faded, grey, outlined, glowing or blurred.
#pragma once

#include <string_view>

#include "engine/assets/asset.h"
#include "engine/core/geometry.h"
#include "engine/render/picture.h"

/// The defaults draw a picture as it is.
struct Look {
  static void Describe(ClassInfo<Look>& info);

  /// The setters by name serve content and the game's looks. An unknown name throws.
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetColor(std::string_view name, Color value);
  Color GetColor(std::string_view name) const;
  void SetTexture(std::string_view name, Picture value);

  /// Both looks at once.
  Look With(const Look& other) const;

  Color color{1, 1, 1, 1};  ///< "_TintColor"
  float opacity = 1;        ///< "_Opacity", "Vector1_D2133A7B"
  float glow = 0;           ///< "Vector1_55DC7FB4": brightens, 0 to 1.
  float grey = 0;           ///< "_EffectAmount": 0 is in colour, 1 is grey.
  float outline = 0;        ///< "outlineValue": the width of a rim round the shape, 0 to 1.
  Color outlineColor{1, 0.93f, 0.55f, 1};
  Vec2 blur{0, 0};        ///< "BlurX", "BlurY": the reach, in hundredths of the picture's width and height.
  bool additive = false;  ///< Adds light to what lies behind.
  Picture texture;        ///< "_RenTex": drawn in place of the user's own picture.
};

/// A look that many share, so that one change shows on all of them. An empty `Ref<Material>` is the plain look.
class Material : public Asset, public Look {
 public:
  static void Describe(ClassInfo<Material>& info);
};
