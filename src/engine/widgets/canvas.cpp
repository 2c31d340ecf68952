/*
 * Fits a canvas to its camera's view, paints the tree of objects below it and finds which of them
 * lie under a point. Painting and hit testing walk that tree in the same order, parents before
 * children and earlier siblings before later ones, so what is painted last is hit first. Both stop
 * at a nested canvas, which is a renderer of its own; the tints and groups above a canvas are
 * therefore gathered upwards from its parent.
 */
#include "engine/widgets/canvas.h"

#include "engine/assets/describe.h"
#include "engine/core/camera.h"
#include "engine/render/draw_list.h"
#include "engine/widgets/canvas_guest.h"
#include "engine/widgets/controls/pointer_event.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/group.h"
#include "engine/widgets/mask.h"

namespace {

template <class T>
T* LiveAs(const std::unique_ptr<Component>& component) {
  return component->IsLive() ? Cast<T>(component.get()) : nullptr;
}

template <class T>
T* LiveOn(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    if (T* found = LiveAs<T>(component)) return found;
  }
  return nullptr;
}

/// The shown children that belong to the same canvas.
template <class Visit>
void ForOwnChildren(const SceneObject& object, Visit visit) {
  for (int i = 0; i < object.ChildCount(); ++i) {
    const Ref<SceneObject> child = object.Child(i);
    if (child && child->IsActive() && !child->Get<Canvas>()) visit(*child);
  }
}

Color OwnTint(const SceneObject& object) {
  Color tint;
  for (const auto& component : object.Components()) {
    if (const Widget* widget = LiveAs<Widget>(component)) tint = tint * widget->Tint();
  }
  return tint;
}

/// What lies wholly outside `window`, a rectangle in the world, is not even painted.
void DrawTree(const SceneObject& object, DrawList& list, Color tint, std::optional<Rect> window) {
  tint = tint * OwnTint(object);
  // Tints multiply on the way down, so once alpha is 0 nothing below can show and the whole branch
  // is skipped.
  if (tint.a <= 0) return;
  for (const auto& component : object.Components()) {
    if (CanvasGuest* guest = LiveAs<CanvasGuest>(component)) guest->DrawOnCanvas(list, tint);
    Graphic* graphic = LiveAs<Graphic>(component);
    if (!graphic || (window && !window->Overlaps(graphic->Frame().WorldRect()))) continue;
    // Set again for each graphic, since a guest before it on the same object sets its own
    // transform and material.
    list.SetTransform(object.WorldMatrix());
    list.SetMaterial(graphic->material.Pointer());
    graphic->Draw(list, tint);
  }
  // Pushed after the object's own graphics, so the mask clips the children alone.
  Mask* mask = LiveOn<Mask>(object);
  if (mask) {
    list.SetTransform(object.WorldMatrix());
    mask->Push(list);
    window = mask->Frame().WorldRect();
  }
  ForOwnChildren(object, [&](const SceneObject& child) { DrawTree(child, list, tint, window); });
  if (mask) mask->Pop(list);
}

bool TakesPointer(const SceneObject& object) {
  return std::ranges::any_of(object.Components(), [](const auto& component) {
    const Graphic* graphic = LiveAs<Graphic>(component);
    return (graphic && graphic->hittable) || LiveAs<PointerListener>(component) || LiveAs<DragListener>(component);
  });
}

bool LetsPointerThrough(const SceneObject& object) {
  const Group* group = LiveOn<Group>(object);
  return group && !group->hittable;
}

void CollectHits(SceneObject& object, Vec3 point, std::vector<Ref<SceneObject>>& hits) {
  if (LetsPointerThrough(object)) return;
  const Ref<Box> box = object.Get<Box>();
  const bool inside = box && box->Contains(point);
  if (inside && TakesPointer(object)) hits.emplace_back(&object);
  // Outside a mask the children are clipped from sight and must not be hit. Without a mask the
  // search goes on, as a child may stick out of the box.
  if (!inside && LiveOn<Mask>(object)) return;
  ForOwnChildren(object, [&](SceneObject& child) { CollectHits(child, point, hits); });
}

}  // namespace

REGISTER_CLASS(Canvas, Renderer);

void Canvas::Describe(ClassInfo<Canvas>& info) {
  info.Field("camera", &Canvas::camera)
      .Field("referenceSize", &Canvas::referenceSize)
      .Field("match", &Canvas::match)
      .Field("distance", &Canvas::distance)
      .Field("inWorld", &Canvas::inWorld);
}

void Canvas::Validate() {
  if (referenceSize.x <= 0 || referenceSize.y <= 0) throw ContentError("referenceSize must be above 0");
  frame = &Box::Of(*object);
}

void Canvas::OnEnable() {
  Renderer::OnEnable();
  canvasEntry.Join(this);
  FitToCamera();
}

void Canvas::OnDisable() {
  Renderer::OnDisable();
  canvasEntry.Leave();
}

// Starts at the parent, since a search from the object itself could find this very canvas.
Ref<Canvas> Canvas::Outer() const { return object->Parent() ? object->Parent()->GetAbove<Canvas>() : nullptr; }

Ref<Camera> Canvas::ViewCamera() const {
  if (camera) return camera;
  const Ref<Canvas> outer = Outer();
  return outer ? outer->ViewCamera() : Camera::Main();
}

void Canvas::SetMatch(float widthOrHeight) {
  match = widthOrHeight;
  FitToCamera();
}

void Canvas::FitToCamera() {
  if (!frame) frame = &Box::Of(*object);
  const Ref<Camera> view = inWorld || Outer() ? nullptr : ViewCamera();
  if (!view) return;
  const Vec2 pixels = view->PixelRect().Size();
  const Vec2 ratio = pixels / referenceSize;
  // Blends both ratios by powers. With a reference of 2688 by 1242 and a view of 1920 by 1080,
  // match 1 divides by 1080 / 1242 and gives 2208 by 1242 units; match 0 divides by 1920 / 2688
  // and gives 2688 by 1512.
  const Vec2 units = pixels / (std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match));
  // The default anchor is a point at the centre, so the extra size is the whole size.
  frame->SetAnchors({});
  frame->SetExtraSize(units);

  // Placing an object marks all below it as moved, so it is done only for a real change.
  const Ref<SceneObject> parent = object->Parent();
  const Vec3 centre = view->object->Position() + Vec3(0, 0, distance);
  const Vec3 place = parent ? parent->ToLocal(centre) : centre;
  const Vec2 above = parent ? Vec2(parent->WorldScale()) : Vec2(1);
  if (above.x == 0 || above.y == 0) return;
  // Makes `units.y` canvas units span twice the camera's `size` in the world, whatever the
  // parent's scale.
  const Vec3 scale(Vec2(2 * view->size / units.y) / above, 1);
  if (object->LocalPosition() != place) object->SetLocalPosition(place);
  if (object->LocalScale() != scale) object->SetLocalScale(scale);
}

Rect Canvas::LocalBounds() const { return frame ? frame->LocalRect() : Rect{}; }

void Canvas::Draw(DrawList& list) {
  Color tint;
  for (auto above = object->Parent(); above; above = above->Parent()) tint = tint * OwnTint(*above);
  DrawTree(*object, list, tint, std::nullopt);
}

std::vector<Ref<SceneObject>> Canvas::HitsAt(Vec3 worldPoint) const {
  for (auto above = object->Parent(); above; above = above->Parent()) {
    if (LetsPointerThrough(*above)) return {};
  }
  std::vector<Ref<SceneObject>> hits;
  CollectHits(*object, worldPoint, hits);
  // A panel with children A and B is collected as panel, A, B and returned as B, A, panel.
  std::ranges::reverse(hits);
  return hits;
}
