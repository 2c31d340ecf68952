// Level 17.3: a picture cut into triangles, upright and upside down. A tap picks one, a tap on another trades their
// places; a triangle always lies the way its place points, so one that moves to a place of the other kind turns over.
#pragma once

#include "minigames/framework/mechanics/held.h"

class Renderer;

class TrianglesPiece_18_3 final : public Component {
 public:
  static void Describe(ClassInfo<TrianglesPiece_18_3>& info);
  void OnStart() override;

  void Select() const;
  void Deselect() const;
  /// Moves to that place, keeping its own depth; with `flip`, it also turns over.
  void SwitchPlaces(Vec3 position, bool flip);
  bool Home() const { return currentPos == finalPos; }

  bool flipped = false;
  int currentPos = 0;
  int finalPos = 0;

 private:
  Ref<Renderer> sr;
  float selectScale = 1.15f;
};

class TrianglesController_18_3 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<TrianglesController_18_3>& info);
  void OnStart() override { ReportStarted("triangles_17_3"); }
  void Pressed(Vec3 position, RayHit hit) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  void Exchange(Ref<TrianglesPiece_18_3> a, Ref<TrianglesPiece_18_3> b) const;
  void CheckFinish();
  void Finish();

  bool finished = false;
  std::vector<Ref<TrianglesPiece_18_3>> allPieces;
  Ref<SceneObject> normalPieces;
  /// The whole picture, which a skip shows.
  Ref<SceneObject> skipPieces;
  Held<TrianglesPiece_18_3> tempTrianglesPiece;
  Ref<TrianglesPiece_18_3> firstPiece;
};
