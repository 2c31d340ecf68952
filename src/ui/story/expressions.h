// Expressions: a character's face in the story dialog: a stack of pictures, of which each line picks some.
#pragma once

#include "engine/core/component.h"

class Image;

class Expressions : public Component {
 public:
  static void Describe(ClassInfo<Expressions>& info);

  /// Fades to the pictures of those names; `hide` greys them, for the one who listens.
  void SetSpritesFromStringList(const std::vector<std::string>& spriteIDs, bool hide);
  Routine SetSpritesFade(std::vector<Ref<Image>> chosen, bool hide);

 private:
  std::vector<Ref<Image>> Pictures() const;
  std::string LanguagePrefix() const;

  /// Its children are the pictures.
  Ref<SceneObject> content;
  Color clearWhite{1, 1, 1, 0};
  Color hideColor{110 / 255.0f, 110 / 255.0f, 110 / 255.0f, 1};
  float time = 0.1f;
  /// Japanese and Korean have pictures of their own.
  bool isLanguageDependant = false;
  RoutineHandle tempCor;
};

class CatExpressions : public Expressions {};
class GirlExpressions : public Expressions {};
