/*
 * Announces reactions by id and, in tutorial levels, schedules a look for the next hint.
 * InvokeReaction first works out how long the reaction will take, then raises `hint`, whose
 * listener in OnCreate passes the id on to the event bound in content. The time of the pending
 * hint is shared between calls, so overlapping reactions push it back together.
 */
#include "scene/reactions/reaction_controller.h"

#include "engine/assets/describe.h"
#include "level/addressables_holder.h"
#include "level/hints/hint_manager.h"
#include "level/level_manager.h"
#include "level/single_level.h"
#include "platform/storage/prefs.h"
#include "scene/constants.h"
#include "scene/reactions/reaction_object.h"

namespace {

constexpr std::array<std::string_view, 3> kTutorialLevels{"20.1", "3.2", "15.5"};
constexpr float kShortestHintWait = 1;

}  // namespace

REGISTER_CLASS(ReactionController, Component);

void ReactionController::Describe(ClassInfo<ReactionController>& info) {
  info.Field("defaultReactionsHolder", &ReactionController::defaultReactionsHolder)
      .Field("hint", &ReactionController::boundToHint)
      .Field("keypadCurrentEvent", &ReactionController::boundToKeypad);
  info.Operation("InvokeReaction", &ReactionController::InvokeNormal)
      .Operation("InvokeReaction", &ReactionController::InvokeReaction);
}

void ReactionController::OnCreate() {
  instance = this;
  hint.Add(this, [this](const std::string& reactionId, CompletionType type) {
    // A hint announces a step under its id, and a script must not take that for the step.
    if (type != CompletionType::BeforeHint) Trace::Note("reaction", reactionId);
    // Raised for BeforeHint as well, unlike the trace note.
    boundToHint.Raise(reactionId);
  });
  keypadCurrentEvent.Add(this, [this](const std::string& name, const auto& /*slots*/) { boundToKeypad.Raise(name); });
}

void ReactionController::InvokeReaction(const std::string& reactionId, CompletionType completionType) {
  // Other completion types leave the hint timer alone. An empty id is not announced, yet with one
  // of these two types it can still put the hint off.
  if (completionType == CompletionType::Normal || completionType == CompletionType::Undone) {
    CalculateAndInvokeTaskChanged(reactionId);
  }
  if (!reactionId.empty()) hint.Raise(reactionId, completionType);
}

// LevelManager must exist by now, as it is used without a check here.
void ReactionController::FindInInteractables() {
  for (const auto holder : LevelManager::instance->holders) ReactionObject::InitializeListenersBelow(*holder->object);
  if (defaultReactionsHolder) ReactionObject::InitializeListenersBelow(*defaultReactionsHolder);
}

bool ReactionController::CheckForHint() {
  const Ref<SingleLevel> level = LevelManager::instance ? LevelManager::instance->singleLevel : nullptr;
  // Asking also stores the answer, so the shared flag follows the level at each call. It is the
  // presence of the preference that counts, not its value.
  Constants::tutorialActive =
      level && std::ranges::count(kTutorialLevels, level->levelName) > 0 && !Prefs::Has("TutorialDisabled");
  return Constants::tutorialActive;
}

void ReactionController::CalculateAndInvokeTaskChanged(const std::string& reactionId) {
  if (!CheckForHint()) return;
  Log::Info("CalculateAndInvokeTaskChanged {}", reactionId);
  float wait = kShortestHintWait;
  // CheckForHint has returned true, which proves that LevelManager exists. Hidden reactions are
  // asked as well.
  for (const auto holder : LevelManager::instance->holders) {
    for (const auto reaction : holder->object->GetAllBelow<ReactionObject>(Hidden::Include)) {
      wait = std::max(wait, reaction->CalculateDelay(reactionId));
    }
  }
  // A short reaction never brings forward the hint that a long one has put off.
  const double due = Clock::Real() + wait;
  // If a wait of 4 at time 10 sets the hint for 14, a wait of 1 at time 11 would be due at 12 and
  // changes nothing. A wait of 3 at time 12 is due at 15 and replaces the pending call.
  if (due <= nextHintTime) return;
  nextHintTime = due;
  CancelCall("ScheduleHint");
  CallAfter("ScheduleHint", wait, &ReactionController::ScheduleHint);
}

void ReactionController::ScheduleHint() {
  if (HintManager::instance) HintManager::instance->FindNextCondition(false, true);
}
