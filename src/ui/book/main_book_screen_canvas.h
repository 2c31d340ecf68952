// MainBookScreenCanvas: gives the level preview on the book's first page a film of the screen's shape.
#pragma once

#include <optional>

#include "engine/core/component.h"

class Image;
class RenderTexture;

class MainBookScreenCanvas : public Component {
 public:
  static void Describe(ClassInfo<MainBookScreenCanvas>& info);

  void OnStart() override;
  void OnFrame() override;

 private:
  void SetAspect();

  Ref<RenderTexture> levelPreviewCamera;
  Ref<Image> levelPreview;
  /// The size of the screen for which the film was last cut.
  std::optional<Vec2> fittedScreen;
};
