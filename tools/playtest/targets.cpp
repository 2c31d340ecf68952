// Where on the screen a script's target is, and how a player gets there.
#include <regex>

#include "engine/core/camera.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/widgets/canvas.h"
#include "playtest/driver.h"
#include "playtest/level_play.h"
#include "playtest/widget_targets.h"

namespace {

/// An object's name with an optional offset in its own units, or, with no name, a world point.
struct Target {
  std::string name;
  std::optional<Vec2> offset;
};

// "Door+0.5,-1" gives the name Door and an offset, "3,4" gives an offset with an empty name, and
// anything that does not fit the form is taken whole as a name. The name may itself hold a plus:
// "A+B+1,2" is A+B with the offset 1,2.
Target ParseTarget(const std::string& text) {
  static const std::regex kForm(R"(^(?:(.+?)\+)?(-?[0-9.]+),(-?[0-9.]+)$)");
  std::smatch parts;
  if (!std::regex_match(text, parts, kForm)) return {text, {}};
  return {parts[1], Vec2(std::stof(parts[2]), std::stof(parts[3]))};
}

// An offset wins over the collider. A collider's inner point is given the object's own depth.
Vec3 WorldPointOf(const SceneObject& object, std::optional<Vec2> offset) {
  if (offset) return object.ToWorld({*offset, 0});
  const auto collider = object.Get<Collider>();
  return collider ? WithZ(collider->InnerPoint(), object.Position().z) : object.Position();
}

/// The camera through which the player sees it.
const Camera& CameraFor(const SceneObject& object) {
  // The main camera goes first if it draws the object's layer. Cameras with a target size are
  // passed over below, because their points lie on a texture and not on the screen.
  if (const auto main = Camera::Main(); main && main->layers.Has(object.layer)) return *main;
  for (const Ref<Camera> camera : Camera::All()) {
    if (camera->layers.Has(object.layer) && !camera->targetSize) return *camera;
  }
  throw PlayError("no camera shows " + object.Path());
}

Vec2 Locate(const std::string& text) {
  const Target target = ParseTarget(text);
  if (target.name.empty()) return Driver::ScreenPointOf({target.offset.value(), 0});
  const SceneObject& object = *Driver::Object(target.name);
  if (const auto onCanvas = WidgetScreenPoint(object, target.offset)) return *onCanvas;
  return CameraFor(object).WorldToScreen(WorldPointOf(object, target.offset));
}

}  // namespace

// Two shown objects of the same name are an error, so a script never acts on an arbitrary one of
// them. Hidden objects are searched only to word the error.
Ref<SceneObject> Driver::Object(std::string_view name) {
  const auto found = Scene::FindEvery(name);
  if (found.size() > 1)
    throw PlayError(fmt::format("\"{}\" could mean {} or {}", name, found[0]->Path(), found[1]->Path()));
  if (found.size() == 1) return found[0];
  const auto hidden = Scene::FindEvery(name, Hidden::Include);
  throw PlayError(hidden.empty() ? fmt::format("there is no \"{}\"", name) : hidden[0]->Path() + " is not shown");
}

Vec2 Driver::ScreenPointOf(Vec3 worldPoint) { return Camera::Main()->WorldToScreen(worldPoint); }

// Moves nothing and only checks that the point is on screen; Reach is the one that brings the
// target there first.
Vec2 Driver::Aim(const std::string& target) {
  const Vec2 point = Locate(target);
  if (!Rect::Between({}, Screen::Size()).Contains(point)) {
    throw PlayError(fmt::format("{} is off screen, at {:.0f},{:.0f}", target, point.x, point.y));
  }
  return point;
}

// Scrolling and panning both change where the target lies, so the point is worked out afresh at
// the end. Panning gets a function rather than a point for the same reason.
Vec2 Driver::Reach(const std::string& target) {
  WaitUntilReady();
  const std::string name = ParseTarget(target).name;
  if (!name.empty()) ScrollIntoView(*this, Object(name));
  // What lies on a canvas moves with the view.
  if (name.empty() || !Object(name)->GetAbove<Canvas>()) PanIntoView(*this, [&] { return Locate(target); });
  return Aim(target);
}
