/*
 * Turns a hit on the book's page mesh into a position on the flat canvas filmed for that page, so
 * that widgets can be searched as if they lay on the screen. There are two routes. The mapper
 * casts the ray and writes the result into the raycaster of the open page, which then searches
 * there, while MyCustomGraphicRaycaster casts its own ray and goes through the page camera. In the
 * first route both the mapper's frame and the raycaster's search refresh the mapping, so either
 * may come first. The simulator uses the same geometry to move a marker.
 */
#include "ui/book/page_pointer.h"

#include "engine/assets/describe.h"
#include "engine/core/camera.h"
#include "engine/input/input.h"
#include "engine/render/mesh.h"
#include "engine/widgets/canvas.h"

namespace {

constexpr std::string_view kPageMesh = "Slika", kMarkerMesh = "List";
constexpr Vec2 kPagePixels(2256, 1125);
constexpr float kSelfMappedPageAspect = 2.316f;
constexpr float kRayStartZ = -10, kRayLength = 200, kCanvasDistance = 5;
constexpr int kBookIgnoredLayer = 8;
// Every layer but 8, so a mesh on that layer neither takes the ray nor hides the page behind it.
constexpr LayerMask kBookLayers{~(1u << kBookIgnoredLayer)};

bool IsPage(const MeshHit& hit) {
  if (!hit) return false;
  if (hit.mesh->object->name == kPageMesh) return true;
  Log::Debug("hit: {}", hit.mesh->object->name);
  return false;
}

// Where a place of the camera's film lies, counted from the camera.
Vec3 FromCamera(const Camera& camera, Vec2 uv, float aspect) {
  // The range 0 to 1 becomes -1 to 1, which puts the middle of the film straight ahead: uv (0.75,
  // 0.5) with aspect 2 and size 5 gives (5, 0, 5).
  return {(2.0f * uv - 1.0f) * Vec2(aspect, 1) * camera.size, kCanvasDistance};
}

}  // namespace

REGISTER_CLASS(CustomRaycaster, Raycaster);
REGISTER_CLASS(WorldToUIRaycastMapper, Component);
REGISTER_CLASS(MyCustomGraphicRaycaster, Raycaster);
REGISTER_CLASS(CustomInputSimulator, Component);

void CustomRaycaster::Describe(ClassInfo<CustomRaycaster>& info) {
  info.Field("useDefault", &CustomRaycaster::useDefault).Field("uiMousePosition", &CustomRaycaster::uiMousePosition);
  info.Operation("SetUIMousePosition", &CustomRaycaster::SetUIMousePosition);
}

void CustomRaycaster::Raycast(PointerEvent& event, std::vector<Ref<SceneObject>>& hits) {
  // Widgets hear of the pointer before the mapper's frame, and a finger arrives with no warning.
  const Ref<WorldToUIRaycastMapper> mapper = WorldToUIRaycastMapper::instance;
  // This must come before useDefault is read: for the open page the question itself maps the
  // pointer and updates both useDefault and uiMousePosition.
  const bool outOfReach = mapper && mapper->KeepsPointerFrom(this);
  if (!useDefault) event.position = uiMousePosition;
  // A scroll that is dragged off the page still needs its place.
  std::vector<Ref<SceneObject>> unreached;
  // The base search runs in either case; when the pointer is out of reach its finds go to a list
  // that is dropped, so the caller's hits stay as they were.
  Raycaster::Raycast(event, outOfReach ? unreached : hits);
}

void WorldToUIRaycastMapper::Describe(ClassInfo<WorldToUIRaycastMapper>& info) {
  info.Field("raycasters", &WorldToUIRaycastMapper::raycasters)
      .Field("raycaster", &WorldToUIRaycastMapper::raycaster)
      .Field("mainCamera", &WorldToUIRaycastMapper::mainCamera);
  info.Operation("MovedToPage", &WorldToUIRaycastMapper::MovedToPage);
}

void WorldToUIRaycastMapper::Validate() {
  // MovedToPage uses the page's number as an index, so the list must hold main, shop and levels in
  // the order of BookPage.
  if (raycasters.size() != kShortSetPages) throw ContentError("the main, shop and levels page each need a raycaster");
}

void WorldToUIRaycastMapper::OnCreate() {
  instance = this;
  // A raycaster that content or an earlier MovedToPage has set is kept.
  if (!raycaster) MovedToPage(BookPage::MAIN);
}

void WorldToUIRaycastMapper::MovedToPage(BookPage pageId) {
  const auto index = static_cast<size_t>(pageId);
  // LevelsSteam is 3, the first number past the short set; the throw comes before the assignment,
  // so the open page stays as it was.
  if (index >= raycasters.size()) throw std::out_of_range("pageId");
  raycaster = raycasters[index];
}

// A listed page that is not open is refused without casting a ray. A raycaster that is neither
// open nor listed gets false and searches as usual.
bool WorldToUIRaycastMapper::KeepsPointerFrom(Ref<CustomRaycaster> page) {
  if (page == raycaster) return !MapPointer();
  return std::ranges::find(raycasters, page) != raycasters.end();
}

bool WorldToUIRaycastMapper::MapPointer() {
  const MeshHit hit = Mesh::Raycast(*mainCamera, Input::Pointer());
  // With no mesh under the pointer the raycaster keeps its last mode and position, which a drag
  // that leaves the book goes on using.
  if (!hit) return false;
  const bool onPage = IsPage(hit);
  // Over a mesh other than the page, the raycaster goes back to the event's own position.
  raycaster->useDefault = !onPage;
  // The middle of the page, uv (0.5, 0.5), becomes pixel (1128, 562.5).
  if (onPage) raycaster->SetUIMousePosition({hit.uv * kPagePixels, 0});
  return onPage;
}

void MyCustomGraphicRaycaster::Describe(ClassInfo<MyCustomGraphicRaycaster>& info) {
  info.Field("sceneCamera", &MyCustomGraphicRaycaster::sceneCamera)
      .Field("myCamera", &MyCustomGraphicRaycaster::myCamera);
}

void MyCustomGraphicRaycaster::Raycast(PointerEvent& event, std::vector<Ref<SceneObject>>& hits) {
  const std::optional<Vec3> place = HitTestUVPosition(event.position);
  // Beside the page the event keeps its position and no hits are added.
  if (!place) return;
  event.position = myCamera->WorldToScreen(myCamera->object->Position() + *place);
  Raycaster::Raycast(event, hits);
}

std::optional<Vec3> MyCustomGraphicRaycaster::HitTestUVPosition(Vec2 pointer) const {
  // The ray starts at z -10 whatever the camera's depth and runs straight along z for 200, so it
  // reaches meshes up to z 190.
  const Vec3 origin = WithZ(sceneCamera->ScreenToWorld({pointer, 0}), kRayStartZ);
  const MeshHit hit = Mesh::Raycast(origin, {0, 0, 1}, kRayLength, kBookLayers);
  if (!IsPage(hit)) return {};
  return FromCamera(*myCamera, hit.uv, kSelfMappedPageAspect);
}

void CustomInputSimulator::Describe(ClassInfo<CustomInputSimulator>& info) {
  info.Field("sceneCamera", &CustomInputSimulator::sceneCamera)
      .Field("myCamera", &CustomInputSimulator::myCamera)
      .Field("pointer", &CustomInputSimulator::pointer)
      .Field("pomocniSmer", &CustomInputSimulator::pomocniSmer);
}

void CustomInputSimulator::OnFrame() {
  if (!Input::IsHeld(MouseButton::Left)) return;
  const Vec3 origin = WithZ(sceneCamera->ScreenToWorld(Input::Pointer()), 0);
  // The ray follows the line from the camera through the pointer's place at z 0, so it slants away
  // from the middle of the view, unlike the straight ray of MyCustomGraphicRaycaster.
  pomocniSmer = origin - sceneCamera->object->Position();
  const MeshHit hit = Mesh::Raycast(origin, pomocniSmer, kRayLength, kBookLayers);
  if (!hit || hit.mesh->object->name != kMarkerMesh) return;
  pointer->SetPosition(myCamera->object->Position() + FromCamera(*myCamera, hit.uv, 1));
  // The marker moves on each held frame, but the log is written just on the frame of the press,
  // after the marker has reached its new place.
  if (Input::WentDown(MouseButton::Left)) LogWidgetsUnderMarker();
}

void CustomInputSimulator::LogWidgetsUnderMarker() const {
  Log::Info("Hit test");
  PointerEvent event{.position = myCamera->WorldToScreen(pointer->Position())};
  std::vector<Ref<SceneObject>> hits;
  Raycaster::Search(*Get<Canvas>(), event, hits);
  for (const Ref<SceneObject> widget : hits) Log::Info("Hit {}", widget->name);
}
