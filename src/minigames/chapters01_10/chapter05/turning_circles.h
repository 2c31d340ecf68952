// Level 5.5: circles cut out of a picture, which a tap turns by a sixth until all stand upright.
#pragma once

#include "minigames/framework/mechanics/held.h"

class PuzzleBlock5_5 : public Component {
 public:
  static void Describe(ClassInfo<PuzzleBlock5_5>& info);

  void SetPosition(int pos);
  void Rotate() { Run("RotateSelf", RotateSelf()); }
  bool IsUpright() const;

 private:
  Routine RotateSelf();

  /// Sixths of a turn, never wrapped.
  int currentPosition = 0;
};

class PuzzleController5_5 : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<PuzzleController5_5>& info);
  void Validate() override;
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void CheckGameFinished();

  static inline Instance<PuzzleController5_5> instance;

 private:
  bool AreAllUpright() const;

  std::vector<Ref<PuzzleBlock5_5>> blocks;
  /// The first turn wins, whatever the circles show.
  bool finishMini = false;

  Held<PuzzleBlock5_5> tempBlock;
  bool evenClick = true;
};
