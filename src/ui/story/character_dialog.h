// One of the two who talk in the story dialog: a face, a speech bubble and some animated figures.
#pragma once

#include "engine/core/component.h"

class Expressions;
class ScriptableText;
class Text;

/// A speech bubble. Its object is shown only while there is something in it.
class DialogText : public Component {
 public:
  static void Describe(ClassInfo<DialogText>& info);

  void Say(Ref<ScriptableText> textToSpeakSo, bool animated);
  /// Adds one character in each frame.
  Routine TypeText(std::string textToType);

 private:
  Ref<Text> dialogText;
  RoutineHandle tempCor;
};

/// Makes a bubble as wide as the room that the screen leaves between the two.
class SpeechBubbleWidth : public Component {
 public:
  void OnStart() override { Fit(); }
  /// A window may change its shape at any time.
  void OnFrame() override { Fit(); }

 private:
  void Fit();
};

class CharacterDialog : public Component {
 public:
  static void Describe(ClassInfo<CharacterDialog>& info);

  /// Shows that figure and hides the others.
  void ActivateSpineWithIndex(int index);

  Ref<Expressions> characterExpression;
  Ref<DialogText> dialogText;

 private:
  std::vector<Ref<SceneObject>> spineAnims;
};
