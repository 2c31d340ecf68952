/*
 * A tap on the click object is sent out as a simulated reaction, and the figure, listening at the
 * reaction controller, answers with a short animation and a camera reset. The two classes are tied
 * only by the reaction id.
 */
#include "level/hints/quillon_object.h"

#include "engine/assets/describe.h"
#include "scene/camera/camera_move_controller.h"
#include "scene/interactables/clickable_object.h"
#include "scene/reactions/reaction_controller.h"
#include "scene/skeletons/custom_spine_actions.h"
#include "ui/dialogs/ui_manager.h"

REGISTER_CLASS(QuillonClickObject, ClickableObject);
REGISTER_CLASS(QuillonObject, Component);

namespace {

constexpr const char* kClickReaction = "QuillonObjectClicked";
constexpr const char* kClickRoutine = "ClickAnimation";
constexpr float kClickSeconds = 1.1f;

}  // namespace

void QuillonClickObject::InteractableClicked(Vec3 /*mousePos*/) {
  Log::Info("QuillonClickObject InteractableClicked");
  ReactionController::instance->InvokeReaction(kClickReaction, CompletionType::Simulation);
}

void QuillonObject::Describe(ClassInfo<QuillonObject>& info) {
  info.Field("quillonAnimation", &QuillonObject::quillonAnimation);
  info.Operation("QuillonClicked", &QuillonObject::QuillonClicked);
}

void QuillonObject::OnStart() { ReactionController::instance->hint.Add(this, &QuillonObject::CheckReaction); }

void QuillonObject::CheckReaction(const std::string& reactionId, CompletionType completionType) {
  if (completionType == CompletionType::Simulation && reactionId == kClickReaction) QuillonClicked();
}

void QuillonObject::QuillonClicked() {
  if (!UIManager::instance->IsGameplayOnlyActive()) return;
  // A second tap ends the run under way, which would otherwise switch to the idle animation in the
  // middle of the new click.
  StopRoutine(kClickRoutine);
  Run(kClickRoutine, ClickAnimation());
  CameraMoveController::instance->ResetCameraPositionAndZoomToMiddle();
}

// The click animation does not loop, so the idle loop has to be started here, 1.1 seconds later.
Routine QuillonObject::ClickAnimation() {
  quillonAnimation->PlayAnimation("Quillon_Action_1_Click", false);
  co_await Seconds(kClickSeconds);
  quillonAnimation->PlayAnimation("Quillon_Spine_Idle_2", true);
}
