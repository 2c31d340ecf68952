// ResolutionController: the desktop's pointer and display mode.
#pragma once

#include "engine/core/component.h"
#include "engine/render/picture.h"

class ResolutionController : public Component {
 public:
  static void Describe(ClassInfo<ResolutionController>& info);
  static inline Instance<ResolutionController> instance;
  static inline Static<bool> isFullscreen{true};

  void OnCreate() override;

  /// Shows the hand over something that can be touched.
  void SetCursorHover(bool isHover);
  // The display mode is the window system's to choose: these only note the wish in the log.
  void ToggleFullscreen() { RefreshDisplay(); }
  void RefreshDisplay();
  void RefreshDisplayFixedAspect(bool modeChanged);

 private:
  Picture cursorTexture;
  Vec2 hotSpot{0};
};
