// TimedHelpButton: shows how far the free hint or the free skip has recharged.
#pragma once

#include "engine/core/component.h"

class Image;
class Text;

class TimedHelpButton : public Component {
 public:
  enum class HelpType { HintHelp, SkipHelp };

  static void Describe(ClassInfo<TimedHelpButton>& info);

  void OnEnable() override;
  void OnFrame() override;

 private:
  void EnableFill() { ShowCharging(true); }
  void DisableFill() { ShowCharging(false); }
  void ShowCharging(bool charging);
  void RefreshFill();

  HelpType helpType = HelpType::HintHelp;
  Ref<Image> leftFillImage, iconImage, overlayImage;
  /// Marks the edge of the fill.
  Ref<SceneObject> lineTransform;
  Ref<Text> helpText;

  float currentFill = 1;
  bool fillEnabled = false;
};
