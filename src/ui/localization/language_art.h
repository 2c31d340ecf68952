// Pictures that differ from language to language. Each chooses when it is shown.
#pragma once

#include "engine/core/component.h"

class LogoBasedOnLanguage : public Component {
 public:
  static void Describe(ClassInfo<LogoBasedOnLanguage>& info);
  void OnEnable() override;

 private:
  /// In the order of the languages on offer.
  std::vector<Ref<SceneObject>> logos;
};

class GirlVersionBasedOnLanguage : public Component {
 public:
  static void Describe(ClassInfo<GirlVersionBasedOnLanguage>& info);
  void OnEnable() override;

 private:
  Ref<SceneObject> normal, manga, korean;
};
