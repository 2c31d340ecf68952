// CameraMoveController: the view of a level. It pans, zooms and glides within the backdrop, and makes the scripted
// moves.
#pragma once

#include <array>

#include "engine/core/camera.h"

class BoxCollider;

/// The parts of a level to which a reaction can send the view.
enum class CameraPositions { Left, Right, Top, Bottom, TopLeft, BottomLeft, TopRight, BottomRight };

/// A "size" is half of the height that the camera sees, so a smaller one is closer.
class CameraMoveController : public Component {
 public:
  static void Describe(ClassInfo<CameraMoveController>& info);

  CameraMoveController() { instance = this; }
  void OnStart() override { SetupForZoom(); }
  void OnLateFrame() override;

  /// When a level is ready.
  void Setup();
  void ReturnToDefault();
  void ZoomZoneOpened();

  // Limits.
  void SetupCameraForBackground(Ref<BoxCollider> background);
  /// Fills the sides of a screen that is wider than the backdrop.
  void SetClampBaseOnBackground();
  Vec3 ClampBaseOnViewport(Vec3 position) const;
  /// How far from the middle a view of that size can go.
  float getMaxXAtZero(float ortographicSize) const { return std::max(HalfRange(ortographicSize).x, 0.0f); }
  float getMaxYAtZero(float ortographicSize) const { return std::max(HalfRange(ortographicSize).y, 0.0f); }
  void SetCameraPosition(Vec3 position);
  void SetCameraOrtographicSize(float size);

  // Panning.
  /// `movement` is the finger's, in world units of the full view.
  void MoveBy(Vec3 movement);
  /// Lets the view glide on.
  void StopMove();
  /// Scrolls, ever faster, while the pointer is near the screen's edge.
  void CheckCameraMoveWithAssetDrag(Vec3 mousePos);

  // Zooming.
  void SetZoomDirection(Vec3 zoomDirection);
  /// A positive change zooms in.
  void ChangeOrtographicSizeBy(float ortographicChange);
  /// Lets the zoom coast on.
  void StopZoom();
  /// Ignored while a mini-game is open.
  void SetZoomEnabled(bool enabled);

  // Scripted moves; each replaces the one before.
  void MoveCameraToPosition(Vec3 pos, bool zoomIn);
  void MoveCameraFromReaction(CameraPositions position, bool zoomIn);
  void ResetCameraPositionAndZoomToMiddle();
  void ResetCameraPostionAndZoomWithEvent();
  /// Zooms back out where the view is.
  void ZoomOutLearp();

  bool IsZoomEnabled() const { return zoomEnabled; }
  bool isCameraMoving() const { return movingCamera; }
  float GetStartOrtographicSize() const { return startOrtographicSize; }
  float GetScrollVelocity() const { return velocityScrolling; }
  void SetScrollVelocity(float velocity) { velocityScrolling = velocity; }
  Vec3 GetCameraPosition() const { return mainCam->object->Position(); }
  /// Halfway between the camera and the level.
  Vec3 GetMainCamPos() const;
  Vec3 GetCenterOfTheScreenWorldPoint() const;

  static inline Instance<CameraMoveController> instance;
  static inline Static<bool> moveEnabled{true};
  static inline Static<bool> zoomEnabled{true};

  Ref<Camera> mainCam;
  /// The size of the full view, and of the closest.
  float startOrtographicSize = 0;
  float minOrtographicSize = 3.9f;
  /// A scripted move is running.
  bool movingCamera = false;

 private:
  /// The last few steps of a gesture, whose sum carries it on.
  template <class Step>
  struct RecentSteps {
    void Push(Step step) { steps = {steps[1], steps[2], step}; }
    Step Sum() const { return steps[0] + steps[1] + steps[2]; }

    std::array<Step, 3> steps{};
  };

  void SetupForZoom();
  /// Negative along an axis on which the view is larger than the backdrop.
  Vec2 HalfRange(float size) const;
  Vec3 ClampedFor(float size, Vec3 position) const;
  void StartMove();
  void StopCoasting();
  Routine Scrolling(Vec3 target);
  Routine ZoomVelocity(float value);
  Routine MoveCameraToPosCor(Vec3 pos, bool zoomIn);
  Routine EaseTo(Vec3 position, float size);

  float backgroundZ = 0;
  float velocityScrolling = 1.8f;
  float zoomSpeed = 0.005f;
  /// What is left of the zoom's coast after each frame.
  float zoomPen = 0.93f;
  float velocityZoom = 8.18f;
  /// The seconds that each half of a scripted move takes.
  float cameraToHintPointSpeed = 0.75f;
  Ref<SceneObject> leftFillScreen, rightFillScreen;

  Ref<BoxCollider> backgroundCollider;
  Vec2 fittedScreen{0};
  bool startMove = false;
  RecentSteps<Vec3> deltaCamPosition;
  RecentSteps<float> deltaZoom;
  Vec3 zoomInPosition{0};
  float timeHoldingInDragZone = 0;
  /// The frame that last took an edge-scroll step: every part of a held thing asks, and one step a frame is due.
  int64_t edgeScrollFrame = -1;
  RoutineHandle moveCamToHintPointTempCor;
};
