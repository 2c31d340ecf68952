/*
 * Turns clicks on mixer buttons into colour changes of the bottle. Pressed remembers the button,
 * Released hands its colorID to AddColorToTheMix, and that method decides from firstColor and
 * combination whether a paint, a mix or a drain follows. The change itself runs in the
 * switchColorTo routine, which moves the buttons, tints the bottle and, after the tint has ended,
 * checks the result against colorOrder. The buttons hold no puzzle state: they animate their
 * moving part and can finish a move at once when the close-up shuts.
 */
#include "minigames/chapters21_31/chapter28/colour_mixer.h"

#include "engine/assets/describe.h"
#include "engine/render/renderer.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr float kPourSeconds = 0.3f;
constexpr float kButtonSeconds = 0.2f;
constexpr double kDrainReturnSeconds = 0.2;
constexpr int kColourCount = 7;
constexpr std::string_view kPouring = "pour";
}  // namespace

REGISTER_CLASS(ColorMixerButton_28_3, Component);
REGISTER_CLASS(ColorMixerController_28_3, MiniGameInputController);

void ColorMixerButton_28_3::Describe(ClassInfo<ColorMixerButton_28_3>& info) {
  info.Field("upPos", &ColorMixerButton_28_3::upPos)
      .Field("downPos", &ColorMixerButton_28_3::downPos)
      .Field("triggerObj", &ColorMixerButton_28_3::triggerObj)
      .Field("colorID", &ColorMixerButton_28_3::colorID);
  info.Operation("MoveTrigger", &ColorMixerButton_28_3::MoveTrigger)
      .Operation("MoveTriggerAndReturn", &ColorMixerButton_28_3::MoveTriggerAndReturn)
      .Operation("HelpFuction", &ColorMixerButton_28_3::HelpFuction);
}

void ColorMixerButton_28_3::Validate() {
  if (!upPos || !downPos || !triggerObj) throw ContentError("a mixer button needs its upPos, downPos and triggerObj");
  if (colorID < 0 || colorID > 3) throw ContentError("a mixer button pours colour 1, 2 or 3, or drains with 0");
}

// The exchange reads the target and clears it in one step, so a second disable finds nothing to
// apply. With no move under way the part stays where it is.
void ColorMixerButton_28_3::OnDisable() {
  if (goingTo) triggerObj->SetPosition(*std::exchange(goingTo, std::nullopt));
}

// Stops the earlier move first, so that two routines don't pull the part towards different ends.
void ColorMixerButton_28_3::MoveTrigger(bool up) {
  tempCor.Stop();
  // The drain's way back up may fall due while the close-up is closed.
  if (!object->IsActive()) {
    // The stopped routine can't reach its own reset, and a stale target here would be applied by
    // the next OnDisable.
    goingTo.reset();
    triggerObj->SetPosition((up ? upPos : downPos)->Position());
    return;
  }
  tempCor = Run(moveTriggerObj(up));
}

Routine ColorMixerButton_28_3::moveTriggerObj(bool up) {
  const Vec3 end = (up ? upPos : downPos)->Position();
  // Recorded before the wait, because OnDisable needs it if the move is cut short.
  goingTo = end;
  co_await Moves::To(triggerObj, end, kButtonSeconds);
  goingTo.reset();
}

// The way down takes 0.2 s and the call back up is due after 0.2 s, so the return follows straight
// on. If the first move is still running by then, MoveTrigger stops it.
void ColorMixerButton_28_3::MoveTriggerAndReturn(bool /*up*/) {
  MoveTrigger(false);
  CallAfter("HelpFuction", kDrainReturnSeconds, &ColorMixerButton_28_3::HelpFuction);
}

void ColorMixerButton_28_3::HelpFuction() { MoveTrigger(true); }

void ColorMixerController_28_3::Describe(ClassInfo<ColorMixerController_28_3>& info) {
  info.Field("finished", &ColorMixerController_28_3::finished)
      .Field("allColorCombinations", &ColorMixerController_28_3::allColorCombinations)
      .Field("mainBocaCollor", &ColorMixerController_28_3::mainBocaCollor)
      .Field("allButtons", &ColorMixerController_28_3::allButtons)
      .Field("colorOrder", &ColorMixerController_28_3::colorOrder)
      .Field("colorFinalCounter", &ColorMixerController_28_3::colorFinalCounter)
      .Field("firstColor", &ColorMixerController_28_3::firstColor)
      .Field("combination", &ColorMixerController_28_3::combination);
  info.Operation("AddColorToTheMix", &ColorMixerController_28_3::AddColorToTheMix);
}

void ColorMixerController_28_3::Validate() {
  if (allColorCombinations.size() != kColourCount) throw ContentError("the mixer needs a bottle colour for 0 to 6");
  if (!mainBocaCollor) throw ContentError("the mixer needs the bottle's mainBocaCollor");
  if (allButtons.empty()) throw ContentError("the mixer needs its buttons");
  if (colorOrder.empty()) throw ContentError("the mixer's order names at least one colour");
  // A 0 is allowed and stands for draining, but draining an empty bottle starts no change, so such
  // a step is met only when there is paint to pour out.
  for (const int id : colorOrder) {
    if (id < 0 || id >= kColourCount) throw ContentError("the mixer's order holds colours from 0 to 6");
  }
}

// Puts the smaller number in the tens place so that the order of pouring doesn't matter: 3 then 1
// gives 1 * 10 + 3 = 13, which is colour 6. The same paint twice, or a number that is no paint,
// gives -1.
int ColorMixerController_28_3::Mix(int first, int second) {
  if (first == second) return -1;
  const int pair = std::min(first, second) * 10 + std::max(first, second);
  switch (pair) {
    case 12:
      return 4;
    case 13:
      return 6;
    case 23:
      return 5;
    default:
      return -1;
  }
}

void ColorMixerController_28_3::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished) return;
  // Replaced at each press, so a press beside the buttons clears the last one and its release
  // pours nothing.
  tempButton = hit.Get<ColorMixerButton_28_3>();
  if (tempButton) BlockAnimation("press");
}

void ColorMixerController_28_3::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (!finished && tempButton && isClick) AddColorToTheMix(tempButton->colorID);
}

// firstColor is -1 for an empty bottle and otherwise the first paint, which it keeps after mixing;
// combination says that a second paint is in. Both change at once, before the tint ends, so a
// quick next click is judged by the colour on its way. With the order 3, 4, 5, 1 the clicks 3,
// drain, 1, 2, drain, 2, 3, drain, 1 solve it.
void ColorMixerController_28_3::AddColorToTheMix(int id) {
  const int c = firstColor;
  if (c < 0) {
    if (id == 0) {
      firstColor = -1;
      combination = false;
      return;
    }
    firstColor = id;
    Run(switchColorTo(id, tempButton));
    return;
  }
  // Tested before combination, since a mixed bottle must still drain.
  if (id == 0) {
    Run(switchColorTo(0, tempButton));
    combination = false;
    firstColor = -1;
    return;
  }
  // A bottle that holds a mix takes no third paint until it is drained.
  if (combination || c < 1 || c > 3) return;
  const int mix = Mix(c, id);
  if (mix < 0) return;
  combination = true;
  Run(switchColorTo(mix, tempButton));
}

// Several of these may run at once, as clicks aren't refused during a tint. The button may be
// null, because AddColorToTheMix can also be called as an operation with no press before it.
Routine ColorMixerController_28_3::switchColorTo(int id, Ref<ColorMixerButton_28_3> tempColorButton) {
  // A close in the middle of a change would lose its test tube, so the close-up waits for the last one.
  ++changing;
  BlockAnimation(kPouring);
  if (id != 0) {
    if (tempColorButton) tempColorButton->MoveTrigger(false);
  } else {
    for (const Ref<ColorMixerButton_28_3> button : allButtons) {
      if (button->colorID == 0) {
        button->MoveTriggerAndReturn(true);
      } else {
        button->MoveTrigger(true);
      }
    }
  }
  Puzzle::React("colorClick");
  co_await Moves::Tint(mainBocaCollor, allColorCombinations.at(id), kPourSeconds);
  // Counted rather than flagged: when two changes overlap, the first to end must not lift the
  // block that the second still needs.
  if (--changing == 0) UnblockAnimation(kPouring);
  // Two changes that overlap each test the order as they end; the puzzle may have finished in between.
  if (finished || colorFinalCounter >= std::ssize(colorOrder)) co_return;
  // A colour that isn't next costs nothing, which lets the first paint of a mix pass through
  // without spoiling the order.
  if (colorOrder[colorFinalCounter] != id) co_return;
  // Uses the counter before it steps, so four colours give Epruveta0 to Epruveta3; the last step
  // makes it 4, above 3, and finishes.
  Puzzle::React(fmt::format("Epruveta{}", colorFinalCounter));
  if (++colorFinalCounter > std::ssize(colorOrder) - 1) Finish();
}

void ColorMixerController_28_3::Finish() {
  Puzzle::Finish();
  finished = true;
}

// A skip leaves colorFinalCounter as it is; it is the finished flag that makes a change still
// under way stop before it tests the order.
void ColorMixerController_28_3::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
}
