/*
 * Finds the first condition still to do in the level's open task collections and turns it into a
 * camera move, a hand gesture or both. The hint button, the repeat and the resumed hint all go
 * through FindNextCondition, which compares the condition's hint group with activeHintGroup to
 * tell a free hint from a paid one, and then through Show. Holds gather in blockReasons, and the
 * hand comes back when the last is removed. A hint asked for during a hold is charged later by
 * SettlePostponedHint or called off by CancelPostponedHint.
 */
#include "level/hints/hint_manager.h"

#include "economy/wallet/economy_manager.h"
#include "engine/assets/describe.h"
#include "level/hints/help_dialog.h"
#include "level/hints/hint_hand_controller.h"
#include "level/hints/quillon_help_controller.h"
#include "level/level_order.h"
#include "level/single_level.h"
#include "level/zones/zoom_zone_controller.h"
#include "minigames/framework/minigame_controller.h"
#include "minigames/framework/minigame_object.h"
#include "scene/camera/camera_move_controller.h"
#include "scene/constants.h"
#include "scene/input/input_manager.h"
#include "scene/reactions/reaction_controller.h"
#include "scene/tasks/single_level_controller.h"
#include "scene/tasks/task_collection.h"
#include "scene/tasks/task_condition.h"
#include "ui/dialogs/ui_manager.h"

REGISTER_CLASS(HintManager, Component);

namespace {

constexpr const char* kFinishReaction = "Finish level";

void Fire(const std::string& reactionId, CompletionType type) {
  ReactionController::instance->InvokeReaction(reactionId, type);
}

const char* Capital(bool flag) { return flag ? "True" : "False"; }

}  // namespace

void HintManager::Describe(ClassInfo<HintManager>& info) {
  info.Operation("HintButtonClicked", &HintManager::HintButtonClicked)
      .Operation("SkipButtonClicked", &HintManager::SkipButtonClicked)
      .Operation("SkipMiniGameClicked", &HintManager::SkipMiniGameClicked)
      .Operation("FindNextConditionFromBlockedHint", &HintManager::FindNextConditionFromBlockedHint);
}

void HintManager::OnCreate() { instance = this; }

void HintManager::OnStart() { currentLevel = SingleLevelController::instance->level; }

// With no group open, the first condition found in group 0 or above counts as a new group. A
// payment still waiting is dropped, not carried into this level. blockReasons and hintEnabled are
// left as they are, so a hold taken before the load still counts.
void HintManager::Setup() {
  SetActiveGroup(-1);
  paymentPostponed = false;
  currentLevel = SingleLevelController::instance->level;
}

void HintManager::SetActiveGroup(int group) {
  activeHintGroup = group;
  Log::Info("activeHintGroup: {}", group);
}

void HintManager::HintButtonClicked() {
  Log::Info("HintButtonClicked");
  // The hand shows nothing once the level has ended, so the hint would be paid for nothing.
  if (LevelOrder::instance->HasLevelEnded()) return;
  Constants::playHelpDialogCloseSound = false;
  FindNextCondition(true, false);
}

void HintManager::SkipButtonClicked() {
  // A level ends only once, so a second skip would be paid for nothing.
  if (LevelOrder::instance->HasLevelEnded()) return;
  Constants::playHelpDialogCloseSound = false;
  Fire("Level Skipped", CompletionType::Normal);
  EconomyManager::instance->SpendSkip();
}

void HintManager::SkipMiniGameClicked() {
  // The skip may close the zone, and with it the puzzle stops being the current one.
  const Ref<MinigameObject> puzzle = MinigameController::instance->currentMinigame;
  if (!puzzle) return;
  Constants::playHelpDialogCloseSound = false;
  if (HelpDialog::instance) HelpDialog::instance->SkipMiniCalled();
  Fire("MiniGame Skipped", CompletionType::Normal);
  MinigameController::instance->Skip();
  InputManager::instance->MiniGameSkipped(puzzle->GetInteractableName());
  EconomyManager::instance->SpendSkipMG();
}

void HintManager::RepeatHint(bool tutorial) {
  Log::Info("RepeatHint");
  FindNextCondition(false, tutorial);
}

// Goes through the collections in the level's own order, which is what makes the first step the
// next one. The steps point straight into the task lists, so they hold good only while those lists
// do not change.
std::vector<HintManager::Step> HintManager::OpenTasks() const {
  std::vector<Step> steps;
  if (!currentLevel) return steps;
  for (const Ref<TaskCollection> collection : currentLevel->taskCollection) {
    if (!collection->isActive || collection->isFinished || collection->skipHint) continue;
    for (SingleTask& task : collection->tasks) {
      // Written into the task itself, even from this const method, so that Show has kNoZone
      // instead of an empty name to compare with the open zone's id.
      if (task.zoomZone.empty()) task.zoomZone = ZoomZoneController::kNoZone;
      if (!task.isCompleted) steps.push_back({collection.Pointer(), &task});
    }
  }
  return steps;
}

// A task that is still open but has all its conditions completed adds nothing here, so the search
// moves on to the next task.
std::vector<HintManager::Step> HintManager::OpenConditions() const {
  std::vector<Step> steps;
  for (const Step& open : OpenTasks()) {
    for (TaskCondition& condition : open.task->conditions) {
      if (!condition.completed) steps.push_back({open.collection, open.task, &condition});
    }
  }
  return steps;
}

std::optional<HintManager::Step> HintManager::NextCondition() const {
  const std::vector<Step> open = OpenConditions();
  return open.empty() ? std::nullopt : std::optional(open.front());
}

// With group 0 open and the next condition in group 1, a call with (false, false) shows nothing
// and returns false, (true, false) opens group 1 and charges for it, and (false, true) opens it
// free.
bool HintManager::FindNextCondition(bool checkForNewGroup, bool tutorialActive) {
  Log::Info("FindNextCondition {}  {}", Capital(checkForNewGroup), Capital(tutorialActive));
  // Stored before any return, because FindNextConditionFromBlockedHint repeats the search with
  // this flag.
  isHintForTutorialActive = tutorialActive;
  const std::optional<Step> next = NextCondition();
  if (!next) return false;

  if (next->collection->hintGroup == activeHintGroup) {
    Log::Info("{} ??? {}", next->task->zoomZone, GetActiveZone());
    return Show(*next, false);
  }
  Log::Info("Ovo izlazi iz trenutne hint grupe");
  if (!checkForNewGroup && !tutorialActive) {
    Log::Info("ovo znaci da je dosao do kraja trenutne hint grupe i da treba da potrosi novi hint da bi isao dalje");
    return false;
  }
  // Read before SetActiveGroup overwrites it; CancelPostponedHint needs it to close the new group
  // again.
  const int previousGroup = activeHintGroup;
  SetActiveGroup(next->collection->hintGroup);
  // A player who asks before the tutorial's own hint has come was still promised a free one.
  const bool isPaid = !tutorialActive && !Constants::tutorialActive;
  const bool shown = Show(*next, !tutorialActive);
  if (!shown || !isPaid) return shown;
  // A press that holds the hand back postpones the hint, and what it shows is looked up again when the press ends: it
  // may then show nothing, which is not sold.
  if (HintHandController::instance->IsHintPostponed()) {
    // A second ask during the same press keeps the group from before the first.
    if (!paymentPostponed) groupBeforePostponed = previousGroup;
    paymentPostponed = true;
  } else {
    PayForGroup();
  }
  return true;
}

// Looks up the next condition afresh, since tasks may have been completed during the hold. Passing
// false for a new group still finds the postponed hint, because its group was made the active one
// when it was asked for. If the hand is held yet again, the payment goes on waiting.
void HintManager::FindNextConditionFromBlockedHint() {
  const bool shown = FindNextCondition(false, isHintForTutorialActive);
  if (!HintHandController::instance->IsHintPostponed()) SettlePostponedHint(shown);
}

// If group 1 was open and a held request opened group 2, this goes back to 1, so the next request
// for group 2 is again one to be paid for.
bool HintManager::CancelPostponedHint() {
  if (!std::exchange(paymentPostponed, false)) return false;
  SetActiveGroup(groupBeforePostponed);
  return true;
}

// The wait ends whether or not the hint showed, so a second call charges nothing. Unlike a
// cancelled hint, one that showed nothing leaves its group open.
void HintManager::SettlePostponedHint(bool shown) {
  if (!std::exchange(paymentPostponed, false)) return;
  if (shown) PayForGroup();
}

bool HintManager::Show(const Step& step, bool evenBehindMenu) {
  const bool inLevel = UIManager::instance->IsGameplayActive();
  // A step in another zone first leads the player to that zone instead of pointing at the thing
  // itself, and counts as shown.
  if (step.task->zoomZone != GetActiveZone()) {
    if (inLevel) ShowHintForZoomZone(step.task->zoomZone);
    Log::Info("nije dobra zoom zona pokazi hint za {}", step.task->zoomZone);
    return true;
  }
  Log::Info("Prikazi condition: {}/{}/{}", step.collection->name, step.task->taskName,
            EnumName(step.condition->conditionEvent));
  // Outside gameplay and without evenBehindMenu the hand is not asked at all, and the result is
  // still true. False comes only from a hand that has no gesture for the event.
  return !(inLevel || evenBehindMenu) || ShowStandardHintForCondition(*step.condition);
}

// Quillon's help goes first. HelpUsedOnLevel makes IsHelpAvailable false, so the next new group on
// the same level is taken from the wallet. The reaction fires in both cases.
void HintManager::PayForGroup() const {
  if (QuillonHelpController::instance->IsHelpAvailable()) {
    QuillonHelpController::instance->HelpUsedOnLevel();
  } else {
    EconomyManager::instance->SpendHint();
  }
  Fire("Hint Used", CompletionType::Simulation);
}

void HintManager::ShowHintForZoomZone(const std::string& zoomZone) {
  ZoomZoneController::instance->GoToZoomZone(zoomZone);
  // During a hold the zone is still opened, but the camera does not glide.
  if (hintEnabled) CheckIfVisible({}, zoomZone, false, false);
}

bool HintManager::ShowStandardHintForCondition(const TaskCondition& condition) {
  const std::vector<std::string>& names = condition.interactableNames;
  Log::Info("ShowStandardHintForCondition: {}", names.empty() ? "" : names.front());
  // Fires before the hand is asked, so it has run even when no gesture follows.
  Fire(condition.reactionID, CompletionType::BeforeHint);
  if (condition.showPointerHint && !HintHandController::instance->ShowHint(condition.conditionEvent, names)) {
    return false;
  }
  // A held hand asks again when it is let go. Until then the view must not slide away under the player's finger.
  if (condition.showPointerHint && !hintEnabled) return true;
  // Also reached without a pointer hint; the camera move is then the whole hint.
  CheckIfVisible(names, "", condition.conditionEvent == ConditionEvent::DroppedOn, !condition.zoomCameraOnHint);
  return true;
}

void HintManager::CheckIfVisible(const std::vector<std::string>& interactableNames, const std::string& zoomZone,
                                 bool isDrag, bool forceDontZoom) {
  Log::Info("CheckIfVisible called {}", Capital(forceDontZoom));
  if (ZoomZoneController::instance->isSomethingOpened()) return;
  const HintHandController& hand = *HintHandController::instance;
  std::string name = zoomZone;
  if (zoomZone.empty()) {
    if (interactableNames.empty()) return;
    name = interactableNames.back();
  } else if (!hand.canShowHintOnIt(zoomZone)) {
    // Goes up one zone only; if the parent cannot be found either, the camera stays where it is.
    name = ZoomZoneController::instance->GetParentName(zoomZone);
  }
  if (const auto target = hand.FindInteractablePosition(name, true)) {
    CameraMoveController::instance->MoveCameraToPosition(target->position,
                                                         !forceDontZoom && hand.isZoomable(name, isDrag));
  }
}

void HintManager::StopAndHoldHint(HintBlockReason reason) {
  blockReasons.push_back(reason);
  Log::Info("<color=yellow>HM STOP AND HOLD HINT REASON : {} REASONS COUNT : {}</color>", EnumName(reason),
            blockReasons.size());
  hintEnabled = false;
  HintHandController::instance->StopAndHoldHint();
}

void HintManager::RemoveBlockReason(HintBlockReason reason) {
  Log::Info("<color=yellow>HM REMOVE BLOCK REASON : {} REASONS COUNT : {}</color>", EnumName(reason),
            blockReasons.size());
  // One release of the mouse clears every MouseDown entry, while other reasons go one per call.
  // From MouseDown, MouseDown, DialogOpen, removing MouseDown leaves DialogOpen and the hand stays
  // held.
  if (reason == HintBlockReason::MouseDown) {
    std::erase(blockReasons, reason);
  } else if (const auto held = std::ranges::find(blockReasons, reason); held != blockReasons.end()) {
    blockReasons.erase(held);
  }
  // Runs even when the reason was not in the list, so a removal with nothing held lets the hand go
  // once more.
  if (blockReasons.empty()) AllowHint();
}

void HintManager::AllowHint() {
  // Set before the hand is let go, because a held hand then asks for its hint again and
  // ShowStandardHintForCondition reads this flag.
  hintEnabled = true;
  HintHandController::instance->AllowHint();
}

std::string HintManager::GetActiveZone() const { return ZoomZoneController::instance->GetOpenedZoomZoneId(); }

// Works on tasks, since a finishing task without conditions would not appear in OpenConditions.
// Tasks without conditions that do not finish the level are passed over; the first one with
// conditions decides, by its first condition, completed or not.
bool HintManager::IsFinishLevelNext() const {
  for (const Step& step : OpenTasks()) {
    if (step.task->reactionID == kFinishReaction) return true;
    if (!step.task->conditions.empty()) return step.task->conditions.front().reactionID == kFinishReaction;
  }
  return false;
}

// Looks at the group exactly one above the open one: with group 1 open only group 2 counts, and
// with none open (-1) it is group 0.
bool HintManager::IsMiniGameNext() const {
  return std::ranges::any_of(OpenConditions(), [&](const Step& step) {
    return step.collection->hintGroup == activeHintGroup + 1 &&
           step.condition->conditionEvent == ConditionEvent::CompleteMiniGame;
  });
}

// The first open condition alone decides, and with nothing left to do the answer is false.
bool HintManager::HasUnfinishedTasksInActiveGroup() const {
  const std::optional<Step> next = NextCondition();
  return next && next->collection->hintGroup == activeHintGroup;
}
