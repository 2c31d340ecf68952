/*
 * Works out where a widget appears on screen, and drags scroll views until it can be seen there. A
 * point goes from the world through the canvas's camera; if that camera films into a texture, it
 * goes on to a mesh wearing the texture and through a camera that shows the mesh. Layout is
 * brought up to date before widgets are measured. Scrolling uses the same mapping to place its
 * presses, and measures again before each drag.
 */
#include "playtest/widget_targets.h"

#include "engine/core/camera.h"
#include "engine/core/scene.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/text/lettering.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/widgets.h"
#include "playtest/script.h"

namespace {

/// Shares of a scroll view's window: the middle part that counts as in view, and the longest drag from its centre.
constexpr float kInView = 0.9f, kLongestDrag = 0.45f;
// Running out of drags raises no error here; the loop simply ends.
constexpr int kMostDrags = 200;
constexpr double kScrollSeconds = 0.1;
/// Long enough for the list not to glide on.
constexpr double kRestSeconds = 0.4;

Vec3 MiddleOf(const SceneObject& object) {
  const Ref<Box> box = object.Get<Box>();
  return box ? object.ToWorld({box->LocalRect().Centre(), 0}) : object.Position();
}

// The point becomes a share of the film's size, so pixel 256 of 512 is 0.5, and that share is
// looked up on the mesh. Cameras are tried from the last to the first, and the first one whose
// picture contains the point decides.
Vec2 ThroughMesh(const Camera& filming, Vec3 worldPoint) {
  const Ref<RenderTexture> film = filming.Get<RenderTexture>();
  const Vec2 uv = Vec2(filming.WorldToScreen(worldPoint)) / *filming.targetSize;
  const std::vector<Ref<Camera>> cameras = Camera::All();
  for (const Ref<Mesh> mesh : Scene::FindAll<Mesh>()) {
    if (!mesh->IsLive() || !(mesh->texture == film)) continue;
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
      if ((*camera)->targetSize || !(*camera)->layers.Has(mesh->object->layer)) continue;
      const Vec2 point = (*camera)->WorldToScreen(mesh->PointAt(uv));
      if ((*camera)->PixelRect().Contains(point)) return point;
    }
  }
  throw PlayError("no mesh on screen shows what " + filming.object->Path() + " films");
}

Vec2 ScreenPointOn(const Canvas& canvas, Vec3 worldPoint) {
  const Ref<Camera> camera = canvas.ViewCamera();
  if (!camera) throw PlayError("no camera shows " + canvas.object->Path());
  return camera->targetSize ? ThroughMesh(*camera, worldPoint) : Vec2(camera->WorldToScreen(worldPoint));
}

/// False when there is no need, or no way, to go on.
bool DragOnce(Driver& driver, Ref<ScrollView> view, Ref<SceneObject> object) {
  Widgets::LayOut();
  const SceneObject& holder = *view->content->object->Parent();
  const Rect window = view->content->ParentRect();
  // The two flags act as 0 or 1, so distance along an axis that cannot scroll neither counts as
  // out of view nor causes a drag.
  const Vec2 away =
      (Vec2(holder.ToLocal(MiddleOf(*object))) - window.Centre()) * Vec2(view->horizontal, view->vertical);
  if (Rect::Around(Vec2(0), window.Size() * kInView).Contains(away)) return false;

  const Canvas& canvas = *object->GetAbove<Canvas>();
  const auto onScreen = [&](Vec2 offset) {
    return ScreenPointOn(canvas, holder.ToWorld({window.Centre() + offset, 0}));
  };
  const Vec2 reach = window.Size() * kLongestDrag;
  // The content must move against the widget's distance from the centre, hence the minus. In a
  // window 400 high, a widget at -500 is dragged by 180 to -320, then to -140, which is within the
  // 180 that counts as in view.
  const Vec2 from = onScreen(Vec2(0)), to = onScreen(glm::clamp(-away, -reach, reach));
  const Vec2 before = view->Position();
  driver.Press(from);
  driver.Move(to, kScrollSeconds);
  driver.Wait(kRestSeconds);
  driver.Release();
  // Either object may be gone after the waits, so both are tested before the position is read. An
  // unchanged position means the view goes no further.
  return view && object && view->Position() != before;
}

}  // namespace

std::optional<Vec2> WidgetScreenPoint(const SceneObject& object, std::optional<Vec2> offset) {
  const Ref<Canvas> canvas = object.GetAbove<Canvas>();
  if (!canvas) return std::nullopt;
  Widgets::LayOut();
  return ScreenPointOn(*canvas, offset ? object.ToWorld({*offset, 0}) : MiddleOf(object));
}

void ScrollIntoView(Driver& driver, Ref<SceneObject> object) {
  const Ref<ScrollView> view = object->GetAbove<ScrollView>();
  // Parts of the view outside its content do not move with it, so dragging could not bring them
  // in.
  if (!view || !object->GetAbove<Canvas>() || !object->IsBelow(*view->content->object)) return;
  for (int drags = 0; drags < kMostDrags && DragOnce(driver, view, object); ++drags) {
  }
}

PLAY_CONDITION(text) {
  std::vector<std::string> shown;
  // One text below the object must equal the second word entirely. Having no text at all throws,
  // so a "not" in front does not turn that into success.
  for (const Ref<Component> component : Driver::Object(words[0])->GetAllBelow<Component>()) {
    if (const auto* letters = dynamic_cast<Lettering*>(component.Pointer())) shown.push_back(letters->PlainText());
  }
  if (shown.empty()) throw PlayError(words[0] + " shows no text");
  found = fmt::format("{}", fmt::join(shown, ", "));
  return std::ranges::count(shown, words[1]) > 0;
}
