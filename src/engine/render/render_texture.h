// RenderTexture: makes the camera on its object draw into a picture instead of onto the screen.
#pragma once

#include "engine/core/component.h"
#include "engine/render/picture.h"

/// The camera draws only in frames in which the picture is shown. While it is off, the picture stays as it was.
class RenderTexture : public Component {
 public:
  static void Describe(ClassInfo<RenderTexture>& info);

  void Validate() override;
  void OnCreate() override { AimCamera(); }
  void OnDestroy() override;

  /// What the camera sees, for a sprite, an image or a material to show.
  const Picture& Film() const;
  Vec2 Size() const { return size; }
  /// Starts a new, empty film: whoever shows the old one must ask again.
  void SetSize(int width, int height);

 private:
  void AimCamera() const;

  /// In pixels, as the camera's conversions count them.
  Vec2 size{1024, 1024};
  mutable Picture film;
};
