// StoryDialog: a conversation as a plain list of lines, kept as an asset. The story dialog itself plays `StoryJson`.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

class ScriptableText;

class StoryDialog : public Asset {
 public:
  enum class ShowingPosition { PRE_GAMEPLAY, POST_GAMEPLAY };

  struct OneLine {
    enum class Character { Cat, Girl };

    static void Describe(ClassInfo<OneLine>& info);
    /// Finds the translatable text that reads as `lineText`.
    void Localize();

    Character character = Character::Cat;
    Ref<ScriptableText> text;
    std::string lineText;
  };

  static void Describe(ClassInfo<StoryDialog>& info);
  void Localize() const;

  ShowingPosition showingPosition = ShowingPosition::PRE_GAMEPLAY;
  std::vector<OneLine> storyLines;
};
