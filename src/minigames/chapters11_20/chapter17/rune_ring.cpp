/*
 * Turns a ring of stones by finger and four-way tiles by tap, and lets a middle button try the
 * tiles' runes against the stones at fixed trigger points. The controller passes a press on to the
 * ring or tile that was hit; these then animate themselves frame by frame or in a routine, and
 * block input through the controller's static `instance` meanwhile. A try toggles stones, so it
 * can also undo progress, and it is refused while a tile is turning or sliding. The puzzle ends
 * when the ring reports all its stones lit.
 */
#include "minigames/chapters11_20/chapter17/rune_ring.h"

#include "engine/assets/describe.h"
#include "engine/render/renderer.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "ui/sound/sound_item.h"

namespace {
constexpr int kPlaces = 16;
constexpr float kPlaceDegrees = 22.5f;
// Places stand 22.5 degrees apart, so no angle is more than 11.25 from one. A reach of 12
// therefore leaves no gap between them, but a narrow overlap in the middle.
constexpr float kReach = 12;
/// Two rotations closer than this are one.
constexpr float kSameDot = 0.999999f;
constexpr float kTrySeconds = 0.1f;
constexpr float kTriggerRadius = 0.1f;

// Two quaternions of opposite sign are the same rotation, hence the absolute value. The limit
// amounts to about 0.16 degrees.
bool Same(Quat a, Quat b) { return std::abs(glm::dot(a, b)) > kSameDot; }

Ref<ZnakoviKrugController_18_2> Controller() { return ZnakoviKrugController_18_2::instance; }

// Ring and tiles can run without a controller; their blocks are then skipped.
void Block(std::string_view part) {
  if (Controller()) Controller()->BlockAnimation(part);
}
void Unblock(std::string_view part) {
  if (Controller()) Controller()->UnblockAnimation(part);
}
}  // namespace

REGISTER_CLASS(ZnakoviKrugCollider_18_2, Component);
REGISTER_CLASS(ZnakoviKrugRotate_18_2, Component);
REGISTER_CLASS(ZnakoviKrugButton_18_2, Component);
REGISTER_CLASS(ZnakoviKrugController_18_2, MiniGameInputController);

void ZnakoviKrugCollider_18_2::Describe(ClassInfo<ZnakoviKrugCollider_18_2>& info) {
  info.Field("ID", &ZnakoviKrugCollider_18_2::ID).Field("sr", &ZnakoviKrugCollider_18_2::sr);
}

void ZnakoviKrugCollider_18_2::Validate() {
  if (!sr) throw ContentError("a stone needs the renderer that shows it lit");
}

// A toggle: trying the same rune twice leaves the stone as it was.
void ZnakoviKrugCollider_18_2::Select() {
  if (selected) return Deselect();
  Show(true);
}

void ZnakoviKrugCollider_18_2::Deselect() { Show(false); }

void ZnakoviKrugCollider_18_2::ForceSelect() { Show(true); }

void ZnakoviKrugCollider_18_2::Show(bool lit) {
  selected = lit;
  sr->look.SetFloat("outlineValue", lit ? 1 : 0);
}

void ZnakoviKrugRotate_18_2::Describe(ClassInfo<ZnakoviKrugRotate_18_2>& info) {
  info.Field("rotateSpeed", &ZnakoviKrugRotate_18_2::rotateSpeed)
      .Field("colliderPieces", &ZnakoviKrugRotate_18_2::colliderPieces);
}

void ZnakoviKrugRotate_18_2::MoveToClosestAngle() {
  rotateToClosestPoint = false;
  float a = object->Angle();
  // The places run from 22.5 to 360, so -10 is looked up as 350.
  if (a < 0) a += 360;
  currentAngle = a;
  // The first place within reach, in this order, even where the next is nearer.
  for (int i = 0; i < kPlaces; ++i) {
    const float b = (i + 1) * kPlaceDegrees;
    if (std::abs(AngleDelta(a, b)) >= kReach) continue;
    closestAngle = b;
    currentPosition = i;
    SetRotateToClosestPoint(true);
    return;
  }
}

// Flag and block change together, so that input is held back just as long as the ring is settling.
// A press that catches the ring midway ends both through here.
void ZnakoviKrugRotate_18_2::SetRotateToClosestPoint(bool b) {
  rotateToClosestPoint = b;
  if (b) {
    Block("rotateToClosestPoint");
  } else {
    Unblock("rotateToClosestPoint");
  }
}

void ZnakoviKrugRotate_18_2::OnFrame() {
  if (!rotateToClosestPoint) return;
  const Quat target = RotationAboutZ(closestAngle);
  // Each frame covers a share of the way that is left: at speed 20 and a frame of 0.02 seconds,
  // 0.4 of it. The ring slows as it nears its place, so closeness has to end the turn.
  object->SetRotation(Slerp(object->Rotation(), target, rotateSpeed * Clock::Delta()));
  // The sign of a rotation's quaternion says nothing: 360 is the same place as 0.
  if (!Same(object->Rotation(), target)) return;
  // Sets the exact angle, so the small remainder does not stay in the ring's rotation.
  object->SetAngles({0, 0, closestAngle});
  SetRotateToClosestPoint(false);
}

bool ZnakoviKrugRotate_18_2::AllSelected() const {
  // An empty list counts as all selected.
  return std::ranges::all_of(colliderPieces, [](Ref<ZnakoviKrugCollider_18_2> piece) { return piece->isSelected(); });
}

void ZnakoviKrugButton_18_2::Describe(ClassInfo<ZnakoviKrugButton_18_2>& info) {
  info.Field("rotateSpeed", &ZnakoviKrugButton_18_2::rotateSpeed)
      .Field("angles", &ZnakoviKrugButton_18_2::angles)
      .Field("angleID", &ZnakoviKrugButton_18_2::angleID)
      .Field("plocicaIzvlacenje", &ZnakoviKrugButton_18_2::plocicaIzvlacenje)
      .Field("pressedObject", &ZnakoviKrugButton_18_2::pressedObject)
      .Field("animPos", &ZnakoviKrugButton_18_2::animPos)
      .Field("time", &ZnakoviKrugButton_18_2::time)
      .Field("mainObject", &ZnakoviKrugButton_18_2::mainObject)
      .Field("symbolID", &ZnakoviKrugButton_18_2::symbolID)
      .Field("symbols", &ZnakoviKrugButton_18_2::symbols);
}

void ZnakoviKrugButton_18_2::Validate() {
  // The middle button never turns or slides, so it needs none of the tile data.
  if (mainObject) return;
  if (angles.empty() || symbolID.size() != angles.size() || symbols.size() != angles.size()) {
    throw ContentError("a tile needs a rune and a picture of it for each of its angles");
  }
  if (angleID < 0 || angleID >= static_cast<int>(angles.size()))
    throw ContentError("its angleID is not one of its angles");
  if (!plocicaIzvlacenje) throw ContentError("a tile needs the drawer that carries its rune out");
}

void ZnakoviKrugButton_18_2::PressBtn() const {
  if (pressedObject) pressedObject->SetActive(false);
}

void ZnakoviKrugButton_18_2::ReleaseBtn() const {
  if (pressedObject) pressedObject->SetActive(true);
}

// The index moves on at once, so `getAngleID` already gives the new rune while the tile is still
// turning. With four angles, index 3 is followed by 0. The drawer is hidden until the turn ends.
void ZnakoviKrugButton_18_2::Rotate() {
  Puzzle::React("minigameRotate");
  plocicaIzvlacenje->SetActive(false);
  angleID = Wrap(angleID + 1, static_cast<int>(angles.size()));
  Block("rotate");
  rotate = true;
}

void ZnakoviKrugButton_18_2::OnFrame() {
  if (!rotate) return;
  const Quat target = RotationAboutZ(angles[angleID]);
  object->SetRotation(Slerp(object->Rotation(), target, rotateSpeed * Clock::Delta()));
  // Either measure of closeness is enough to end the turn.
  if (!Same(object->Rotation(), target) && AngleBetween(object->Rotation(), target) > 0.01f) return;
  object->SetAngles({0, 0, angles[angleID]});
  rotate = false;
  plocicaIzvlacenje->SetActive(true);
  Unblock("rotate");
}

void ZnakoviKrugButton_18_2::CheckPlocica() {
  if (moving || rotate) return;
  // The picture hangs on the drawer for the trip, so moving the drawer carries it along.
  symbols[angleID]->SetParent(plocicaIzvlacenje);
  Run(MovePlocice());
}

Routine ZnakoviKrugButton_18_2::MovePlocice() {
  Block("MovePlocice");
  moving = true;
  // Both ends are fixed before the first move, so the drawer comes back to exactly where it set
  // out. Starting a second trip midway would take a displaced point for home, which `moving`
  // prevents.
  const Vec3 start = plocicaIzvlacenje->Position();
  const Vec3 end = start + Vec3(animPos, 0);
  co_await Moves::To(plocicaIzvlacenje, end, time);
  co_await Moves::To(plocicaIzvlacenje, start, time);
  // `angleID` must still be the one the trip began with, or another picture would be handed back.
  // The controller keeps it so by refusing to turn a tile while one is sliding.
  symbols[angleID]->SetParent(object);
  moving = false;
  Unblock("MovePlocice");
}

ZnakoviKrugController_18_2::ZnakoviKrugController_18_2() : loop(SoundItem::Minigame_16_5_1_KeyPart_Rotate_Loop, 2) {}

void ZnakoviKrugController_18_2::Describe(ClassInfo<ZnakoviKrugController_18_2>& info) {
  info.Field("customLayerMask", &ZnakoviKrugController_18_2::customLayerMask)
      .Field("znakoviRotate", &ZnakoviKrugController_18_2::znakoviRotate)
      .Field("znakoviButtons", &ZnakoviKrugController_18_2::znakoviButtons)
      .Field("triggerPoints", &ZnakoviKrugController_18_2::triggerPoints);
}

void ZnakoviKrugController_18_2::Validate() {
  if (!znakoviRotate) throw ContentError("it needs the ring");
  // Trigger points and tiles are paired by index. Tiles beyond the last point slide out but try no
  // stone.
  if (triggerPoints.size() > znakoviButtons.size()) throw ContentError("each trigger point needs its tile");
}

void ZnakoviKrugController_18_2::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  tempZnakoviKrugRotate = hit.Get<ZnakoviKrugRotate_18_2>();
  tempZnakoviKrugButton = hit.Get<ZnakoviKrugButton_18_2>();
  if (tempZnakoviKrugRotate) {
    turn.Begin(tempZnakoviKrugRotate->object, position);
    loop.Begin(tempZnakoviKrugRotate->object->Rotation());
    // Held, the ring stops where it stands.
    tempZnakoviKrugRotate->SetRotateToClosestPoint(false);
    BlockAnimation("press");
  }
  if (tempZnakoviKrugButton) {
    BlockAnimation("krugButton");
    if (tempZnakoviKrugButton->IsMain()) tempZnakoviKrugButton->PressBtn();
  }
}

void ZnakoviKrugController_18_2::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (finished || !tempZnakoviKrugRotate) return;
  tempZnakoviKrugRotate->object->SetAngle(turn.Target(position));
  loop.Follow(tempZnakoviKrugRotate->object->Rotation());
}

void ZnakoviKrugController_18_2::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  // Finished or not, what the press blocked is let go.
  if (!finished) {
    if (tempZnakoviKrugRotate) {
      tempZnakoviKrugRotate->MoveToClosestAngle();
      UnblockAnimation("press");
    }
    if (tempZnakoviKrugButton && isClick) {
      if (tempZnakoviKrugButton->IsMain()) {
        Puzzle::React("minigameClickButton");
        CheckPlocice();
      } else if (std::ranges::none_of(znakoviButtons, [](auto tile) { return tile->isMoving(); })) {
        tempZnakoviKrugButton->Rotate();
      }
    }
  }
  if (tempZnakoviKrugButton) {
    if (tempZnakoviKrugButton->IsMain()) tempZnakoviKrugButton->ReleaseBtn();
    UnblockAnimation("krugButton");
  }
  loop.Silence();
}

void ZnakoviKrugController_18_2::CheckPlocice() {
  // One busy tile refuses the whole try, so the runes go out together and none is compared while
  // its tile is still turning.
  if (std::ranges::any_of(znakoviButtons, [](auto tile) { return tile->isRotating() || tile->isMoving(); })) return;
  for (const Ref<ZnakoviKrugButton_18_2> tile : znakoviButtons) tile->CheckPlocica();
  // With the default slide of 0.2 seconds, the stones are tried when the runes are halfway out.
  // The test looks around the trigger points, not the drawers, so it does not depend on how far
  // these have come.
  CallAfter("SelectedPiecesInvoke", kTrySeconds, [this] { SelectedPiecesInvoke(); });
}

// Looks for a stone around each trigger point and toggles it if its rune is that of the tile with
// the same index. A stone with another rune keeps its state.
void ZnakoviKrugController_18_2::SelectedPiecesInvoke() {
  for (size_t k = 0; k < triggerPoints.size(); ++k) {
    for (const Ref<Collider> found :
         Physics::AllInCircle(triggerPoints[k]->Position(), kTriggerRadius, customLayerMask)) {
      const auto piece = found->Get<ZnakoviKrugCollider_18_2>();
      // Colliders that carry no stone are passed over; the first stone ends the search, so a point
      // tries one stone at most.
      if (!piece) continue;
      if (znakoviButtons[k]->getAngleID() == piece->ID) piece->Select();
      break;
    }
  }
  CheckFinish();
}

void ZnakoviKrugController_18_2::CheckFinish() {
  if (!znakoviRotate->AllSelected()) return;
  ReportCompleted();
  Finish();
}

void ZnakoviKrugController_18_2::Finish() {
  Log::Info("<color=green>Minigame finished!</color>");
  Puzzle::Finish();
  finished = true;
}

void ZnakoviKrugController_18_2::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  // `Select` would put out the stones that are already lit.
  for (const Ref<ZnakoviKrugCollider_18_2> piece : znakoviRotate->Pieces()) piece->ForceSelect();
  Finish();
}
