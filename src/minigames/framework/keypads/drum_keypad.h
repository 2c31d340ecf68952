// A code lock of nine-sided drums. A drag turns a drum freely, and a tap turns it by one face.
#pragma once

#include "minigames/framework/mechanics/code_wheel.h"
#include "minigames/framework/mechanics/held.h"

class Sprite;

/// `currentIndex` is the face that it stands on or is turning to.
class Drum : public CodeWheel {
 public:
  static void Describe(ClassInfo<Drum>& info);
  void Validate() override;
  void OnStart() override;
  void OnDisable() override;

  void Pressed(Vec3 position);
  void Holding(Vec3 position);
  void Released(Vec3 position, bool isClick);
  bool onPlace() const { return Correct(); }

 protected:
  /// Axes are 0, 1 and 2 for x, y and z.
  struct Mounting {
    int turnAxis;
    /// The drum's angle when face 1 shows.
    float faceDegrees;
    int fingerAxis;
    /// In pixels. A finger that moves no further may still be tapping.
    float tapSlack;
  };

  explicit Drum(Mounting how) : mounting(how) {}
  /// Shows or hides a face, which stands at that world angle.
  virtual void MaskFace(Sprite& face, float angle) const = 0;

 private:
  int GetClosestNumber() const;
  void RotateKeypadToInt(int index);
  Routine RotateKeypadTo(int index);
  Vec3 AnglesAt(float degrees) const;
  void TurnTo(float degrees);
  void SetLayerMasks() const;

  const Mounting mounting;
  /// The faces, all children of the object that turns.
  std::vector<Ref<Sprite>> sprites;
  /// Seconds for one turn.
  float time = 0.08f;

  Ref<SceneObject> rotateObj;
  /// The finger's place and the drum's angle at the press.
  float OriginalTouchAng = 0, OriginalRotAng = 0;
  bool canBeClick = false;
  /// The running turn, and the taps that wait for it.
  RoutineHandle tempCor;
  int counter = 0;
};

/// It stands upright. A sprite mask over the whole drum hides the faces that look away.
class GiantsKitchenKeypadNumber_20_2 final : public Drum {
 public:
  GiantsKitchenKeypadNumber_20_2() : Drum({.turnAxis = 1, .faceDegrees = 40, .fingerAxis = 0, .tapSlack = 2}) {}

 private:
  void MaskFace(Sprite& face, float angle) const override;
};

/// It turns in the plane of the screen.
class GraveyardKeypadNumber_16_5 final : public Drum {
 public:
  GraveyardKeypadNumber_16_5() : Drum({.turnAxis = 2, .faceDegrees = -40, .fingerAxis = 1, .tapSlack = 0.2f}) {}

 private:
  void MaskFace(Sprite& face, float angle) const override;
};

/// It opens at the release that makes the code right, while the last drum still turns.
class DrumKeypad : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<DrumKeypad>& info);

  void Pressed(Vec3 position, RayHit hitObject) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  void CheckFinish();
  void Finish();

  std::vector<Ref<Drum>> numbers;
  Held<Drum> tempGiantsKitchenKeypadNumber;
  bool finished = false;
};

class GiantsKitchenKeypad_20_2 final : public DrumKeypad {};
class GraveyardKeypad_16_5 final : public DrumKeypad {};
