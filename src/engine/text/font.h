// Font: a configuration asset that names an installed typeface and the look that goes with it.
#pragma once

#include "engine/assets/asset.h"
#include "engine/core/geometry.h"

class Font : public Asset {
 public:
  static void Describe(ClassInfo<Font>& info);
  void Validate() override;

  std::string family = "Noto Serif";
  bool bold = false;
  /// The outline's width, as a share of the letters' size.
  float outline = 0;
  Color outlineColor{0.23f, 0.14f, 0.09f, 1};
};
