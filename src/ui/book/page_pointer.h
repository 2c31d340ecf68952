// Carries the pointer from the screen, through the book's page mesh, onto the canvas that is drawn on it.
#pragma once

#include "engine/widgets/controls/raycaster.h"
#include "ui/book/page_turns.h"

class Camera;

/// The raycaster of a page: it searches where it is told, in place of where the pointer is on the screen.
class CustomRaycaster : public Raycaster {
 public:
  static void Describe(ClassInfo<CustomRaycaster>& info);

  void Raycast(PointerEvent& event, std::vector<Ref<SceneObject>>& hits) override;
  /// In the pixels of the page canvas.
  void SetUIMousePosition(Vec3 pos) { uiMousePosition = pos; }

  bool useDefault = false;

 private:
  Vec3 uiMousePosition{0};
};

/// Tells the raycaster of the open page where on it the pointer is.
class WorldToUIRaycastMapper : public Component {
 public:
  static void Describe(ClassInfo<WorldToUIRaycastMapper>& info);
  static inline Instance<WorldToUIRaycastMapper> instance;

  void Validate() override;
  void OnCreate() override;
  void OnFrame() override { MapPointer(); }

  /// Throws for a page of the desktop set.
  void MovedToPage(BookPage pageId);
  /// Maps the pointer now. True for one of its pages that is closed, or that the pointer is beside.
  bool KeepsPointerFrom(Ref<CustomRaycaster> page);

 private:
  /// Whether the pointer is on the page mesh.
  bool MapPointer();

  std::vector<Ref<CustomRaycaster>> raycasters;
  Ref<CustomRaycaster> raycaster;
  /// The one that films the book.
  Ref<Camera> mainCamera;
};

/// The raycaster of a page that finds its way through the mesh by itself.
class MyCustomGraphicRaycaster : public Raycaster {
 public:
  static void Describe(ClassInfo<MyCustomGraphicRaycaster>& info);

  void Raycast(PointerEvent& event, std::vector<Ref<SceneObject>>& hits) override;

 private:
  /// The place under the pointer, counted from the page's camera.
  std::optional<Vec3> HitTestUVPosition(Vec2 pointer) const;

  Ref<Camera> sceneCamera, myCamera;
};

/// An aid for laying out pages: a marker follows a press over the mesh "List", and the widgets under it are logged.
class CustomInputSimulator : public Component {
 public:
  static void Describe(ClassInfo<CustomInputSimulator>& info);

  void OnFrame() override;

 private:
  void LogWidgetsUnderMarker() const;

  Ref<Camera> sceneCamera, myCamera;
  Ref<SceneObject> pointer;
  /// The direction of the last ray.
  Vec3 pomocniSmer{0, 0.005f, 1};
};
