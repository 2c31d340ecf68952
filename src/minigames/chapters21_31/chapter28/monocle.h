// Level 28.1: a loupe that is dragged over a page, with a set of lenses of which one at a time is swung before its eye.
// Each lens shows what only it can: the page's hidden ink in its own colour. It is only looked through, and never
// finishes.
#pragma once

#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mini_game_input_controller.h"

/// The loupe that the finger drags.
class MonoklDrag_28_1 final : public Component {
 public:
  static void Describe(ClassInfo<MonoklDrag_28_1>& info);
};

/// The lever that swings the next lens in.
class MonoklChange_28_1 final : public Component {
 public:
  static void Describe(ClassInfo<MonoklChange_28_1>& info);
};

class MonoklController_28_1 final : public MiniGameInputController {
 public:
  struct MonoklInfo {
    static void Describe(ClassInfo<MonoklInfo>& info);
    Ref<SceneObject> monokl;
    /// Shown only while its lens is in use.
    Ref<SceneObject> mask;
    float returnAngle = 0;
    float placedAngle = 0;
  };

  static void Describe(ClassInfo<MonoklController_28_1>& info);
  void Validate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;

 private:
  /// Puts the lens at `index` away and the one in use before the eye.
  Routine ChangeMonokl(int index);

  std::vector<MonoklInfo> monokls;
  Ref<MonoklChange_28_1> tempChange;
  Ref<MonoklDrag_28_1> tempDrag;
  Vec3 tempStartPosition{0};
  Vec3 clampedPostion{0};
  int currentMonokl = 0;
  bool changing = false;
  FingerDrag drag;
};
