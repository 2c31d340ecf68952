/*
 * Slides an object between two points in its parent's space, by dragging or by a single tap. When
 * dragged, MouseDrag turns the pointer's travel along one axis into a place on the line, while
 * OnFrame measures the share covered and HandleTriggerPoint fires the reaction. With moveOnClick
 * the frame check is off, and a tap starts MoveToEnd, which locks the object on arrival.
 */
#include "scene/dragging/draggable_on_line_object.h"

#include "engine/assets/describe.h"
#include "engine/physics/collider.h"
#include "level/hints/hint_hand_controller.h"
#include "scene/reactions/reaction_controller.h"

namespace {

constexpr float kTapMoveSeconds = 0.3f;
constexpr float kScriptedMoveSeconds = 0.2f;

}  // namespace

REGISTER_CLASS(DraggableOnLineObject, ClickableObject);

void DraggableOnLineObject::Describe(ClassInfo<DraggableOnLineObject>& info) {
  using Self = DraggableOnLineObject;
  info.Field("startPosition", &Self::startPosition)
      .Field("endPosition", &Self::endPosition)
      .Field("xIsPreferred", &Self::xIsPreferred)
      .Field("triggerPoint", &Self::triggerPoint)
      .Field("moveOnClick", &Self::moveOnClick)
      .Field("value", &Self::value);
  info.Operation("MoveToStartPos", &Self::MoveToStartPos)
      .Operation("MoveToEndPos", &Self::MoveToEndPos)
      .Operation("MoveDraggableObject", &Self::MoveDraggableObject)
      .Operation("ReturnToStartPosition", &Self::ReturnToStartPosition);
}

void DraggableOnLineObject::OnFrame() {
  if (moveOnClick || triggerPoint < 0) return;
  GetValue();
  HandleTriggerPoint();
}

void DraggableOnLineObject::GetValue() {
  const float length = std::abs((endPosition - startPosition)[Axis()]);
  // From x -1 to 1, an object at 0.5 has come 1.5 / 2 = 0.75, which just reaches the default
  // triggerPoint. The absolute values let the line run in either direction, and ends that are
  // level on the axis give 0 instead of a division by zero.
  value = length > 0 ? std::abs((object->LocalPosition() - startPosition)[Axis()]) / length : 0;
}

void DraggableOnLineObject::HandleTriggerPoint() {
  if (value < triggerPoint || !isActive) return;
  // Locking clears isActive, which keeps the following frames from firing again while `value` is
  // still past the point.
  Lock();
  ReactionController::instance->InvokeReaction(GetInteractableName());
}

void DraggableOnLineObject::Lock() {
  if (const auto collider = Get<Collider>()) collider->SetEnabled(false);
  isActive = false;
}

void DraggableOnLineObject::MouseDown(Vec3 mousePosition) {
  ClickableObject::MouseDown(mousePosition);
  if (moveOnClick) return;
  mouseStartPosition = WorldPoint(mousePosition);
  objectStartPosition = object->LocalPosition();
}

void DraggableOnLineObject::MouseDrag(Vec3 mousePosition) {
  // One that a tap sends on its way is dragged like any tap, into a pan. One that follows the finger holds the view
  // still while it moves, as a thing dragged through the room does.
  if (moveOnClick) return ClickableObject::MouseDrag(mousePosition);
  InteractableObject::MouseDrag(mousePosition);
  const Vec3 wanted = objectStartPosition + WorldPoint(mousePosition) - mouseStartPosition;
  // Only the preferred axis of the pointer counts, and the other follows the line. From (-1, 0) to
  // (1, 2) with x preferred, a wanted x of 0 is a share of 0.5 and gives (0, 1).
  const float share = InverseLerp(startPosition[Axis()], endPosition[Axis()], wanted[Axis()]);
  object->SetLocalPosition(WithZ(Lerp(startPosition, endPosition, share), object->LocalPosition().z));
}

void DraggableOnLineObject::InteractableClicked(Vec3 mousePos) {
  ClickableObject::InteractableClicked(mousePos);
  // The flag is set by the first tap and never cleared, so later taps do not restart the slide.
  if (moveOnClick && !std::exchange(startedAutoMove, true)) Run("MoveToEnd", MoveToEnd());
}

Routine DraggableOnLineObject::MoveToEnd() {
  co_await Over(kTapMoveSeconds, [&](float t) { object->SetLocalPosition(Lerp(startPosition, endPosition, t)); });
  Lock();
}

Routine DraggableOnLineObject::MoveDraggableObject(Vec3 endPos, Ref<SceneObject> helperObj) {
  // While inactive, HandleTriggerPoint does nothing, so a scripted move past the trigger point
  // does not fire midway. Once isActive is set again below, the next frame check can.
  isActive = false;
  const Vec3 from = object->LocalPosition();
  const Ref<HintHandController> hand = HintHandController::instance;
  // The hint hand is stopped only when there is something new to point at; MoveToStartPos passes
  // null and leaves it alone.
  if (hand && helperObj) hand->StopHint();
  co_await Over(kScriptedMoveSeconds, [&](float t) { object->SetLocalPosition(Lerp(from, endPos, t)); });
  if (hand && helperObj) hand->ShowPointerClickOnPosition(helperObj, false, false);
  isActive = true;
}
