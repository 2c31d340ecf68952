/*
 * Turns the finger's way into a scroll value and places the symbols from it. `Pressed` notes where
 * finger and wheel stand, `Holding` rolls the wheel once the finger has left the tap slack, and
 * `Released` starts a tap step or settles the wheel. Both run through `ScrollTo`, which reports
 * the step at its end, so a routine stopped midway reports nothing.
 */
#include "minigames/framework/keypads/scroll_wheel.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr float kStepSeconds = 0.08f;
/// World units in one frame.
constexpr float kFlick = 0.1f;
}  // namespace

REGISTER_CLASS(ScrollWheel, CodeWheel);

void ScrollWheel::Describe(ClassInfo<ScrollWheel>& info) {
  info.Field("numbers", &ScrollWheel::numbers)
      .Field("checkFinishEvent", &ScrollWheel::checkFinishEvent)
      .Field("startPos", &ScrollWheel::startPos)
      .Field("endPos", &ScrollWheel::endPos)
      .Field("hidePos", &ScrollWheel::hidePos)
      .Field("scrollSpeedFactor", &ScrollWheel::scrollSpeedFactor);
}

void ScrollWheel::Validate() {
  RequireFaces(numbers.size());
  if (!startPos || !endPos || !hidePos) throw ContentError("a wheel needs its startPos, endPos and hidePos");
}

void ScrollWheel::OnEnable() { numbers.at(currentIndex)->SetPosition(endPos->Position()); }

void ScrollWheel::OnStart() {
  // No press has set `minigame` yet, so this report goes to the mini-game that is current.
  if (style.startReport) CheckFinish();
}

bool ScrollWheel::IgnoresInput() const { return style.needsMinigame && !Puzzle::Current(); }

void ScrollWheel::Pressed(Vec3 position) {
  if (!IgnoresInput() && !IsHeldByHint()) BeginGesture(position);
}

void ScrollWheel::BeginGesture(Vec3 position) {
  minigame = Puzzle::Current();
  clickIsActive = false;
  clickEnabled = true;
  // Only the settling stops here. A tap step runs on, so that `Released` can still find it and
  // queue the new tap.
  StopRoutine("ScrollToClosestNumber");
  startingHoldPosition = position;
  startScrollValue = currentScrollValue;
}

void ScrollWheel::Holding(Vec3 position) {
  if (clickIsActive || IgnoresInput() || IsHeldByHint()) return;
  MeasureDrag(position);
  if (clickEnabled) {
    if (std::abs(yDiff) <= kTapSlack) return;
    // From here on the drag sets the scroll value, and a step still running would overwrite it.
    tempCor.Stop();
    clickEnabled = false;
  }
  // With false, `currentIndex` keeps the symbol of the last rest until the wheel settles, so a
  // symbol that merely rolls by does not count as chosen.
  FollowDrag(false);
}

void ScrollWheel::MeasureDrag(Vec3 position) {
  const Vec3 way = Puzzle::ToWorld(position) - Puzzle::ToWorld(startingHoldPosition);
  previuosDiff = std::exchange(yDiff, style.drag == ScrollStyle::Drag::Width ? way.x : way.y);
}

void ScrollWheel::FollowDrag(bool changeIndex) {
  deltaDiff = yDiff - previuosDiff;
  const float value = startScrollValue - yDiff * scrollSpeedFactor;
  const float shift = WrapShift(value);
  // The start moves along with the value, or the next frame would wrap again from the old one.
  // With 10 symbols, start 9 and a value of 9.8, the shift is -10: the value becomes -0.2 and the
  // start -1.
  startScrollValue += shift;
  currentScrollValue = value + shift;
  SetNumbersPosition(currentScrollValue, changeIndex);
}

void ScrollWheel::Released(Vec3 /*position*/, bool isClick) {
  if (IgnoresInput() || DefersToHint()) return;
  const bool isTap = isClick && clickEnabled;
  const bool isQueued = isTap && tempCor.IsRunning();
  Announce(isTap, isQueued);
  if (isTap) clickIsActive = true;
  if (isQueued) {
    ++counter;
  } else if (isTap) {
    tempCor = Run("AnimateClick", AnimateClick());
  } else {
    Run("ScrollToClosestNumber", ScrollToClosestNumber(kStepSeconds));
  }
}

void ScrollWheel::Announce(bool isTap, bool isQueued) const {
  using enum ScrollStyle::Fires;
  if (style.fires == Simulated) return Puzzle::Simulate(style.reaction);
  if ((style.fires == TapsAndReplays && !isTap) || (style.fires == Movements && isQueued)) return;
  Puzzle::React(style.reaction);
}

Routine ScrollWheel::AnimateClick() {
  using enum ScrollStyle::Fires;
  while (true) {
    // Truncating completes a step that was cut short: from 2.4 it goes to 3, from a rest on 2 also
    // to 3.
    co_await ScrollTo(std::trunc(currentScrollValue) + 1, kStepSeconds);
    // `ScrollTo` has just reported, which may have opened the lock; then `allFinished` keeps
    // waiting taps from turning the solved wheel on.
    if (counter <= 0 || allFinished || (style.hintStopsReplays && IsHeldByHint())) co_return;
    --counter;
    if (style.fires != Releases && style.fires != Simulated) Puzzle::React(style.reaction);
  }
}

Routine ScrollWheel::ScrollToClosestNumber(float seconds) {
  Log::Info("Keypad: ScrollToClossestNumber deltaDiff: {}", deltaDiff);
  const int closest = RoundToInt(currentScrollValue);
  const bool isPast = currentScrollValue > closest;
  int flick = 0;
  // A falling `yDiff` raises the value. At 3.3 the closest is 3, and a last frame of -0.15 carries
  // the wheel on to 4. At 3.6 the closest is already 4, so the same flick adds nothing.
  if (isPast && deltaDiff < -kFlick) flick = 1;
  if (!isPast && deltaDiff >= kFlick) flick = -1;
  if (flick != 0) Log::Info("Keypad: ScrollToClossestNumber {:+}", flick);
  co_await ScrollTo(closest + flick, seconds);
}

Routine ScrollWheel::ScrollTo(float target, float seconds) {
  const float start = currentScrollValue;
  co_await Over(seconds, [&](float t) {
    // The target may lie outside the range, as `Show` wraps each value: with 10 symbols, 9 to 10
    // ends on 0.
    if (t > 0) Show(Lerp(start, target, t));
  });
  CheckFinish();
}

void ScrollWheel::Show(float value) {
  currentScrollValue = value + WrapShift(value);
  SetNumbersPosition(currentScrollValue, true);
}

// With 6 symbols the range is -0.5 to 5.5: 5.7 gets -6 and becomes -0.3, -0.8 gets 6 and becomes
// 5.2. `Validate` refuses an empty wheel, so the count is never 0 here.
float ScrollWheel::WrapShift(float value) const {
  const float count = Count(), low = -0.5f, high = count - 0.5f;
  if (value > high) return -count * std::ceil((value - high) / count);
  return value < low ? count * std::ceil((low - value) / count) : 0;
}

void ScrollWheel::SetNumbersPosition(float currentScrollValueParam, bool changeIndex) {
  const int closest = RoundToInt(currentScrollValueParam);
  if (changeIndex) currentIndex = Wrap(closest, Count());
  // All are hidden first, so that a symbol which has just left the window's neighbourhood does not
  // stay behind. At 3.3, symbol 3 then stands 0.3 steps past the window, 2 at 1.3 and 4 at -0.7.
  for (const Ref<SceneObject> number : numbers) number->SetPosition(hidePos->Position());
  for (const int neighbour : {0, -1, 1}) {
    Place(*numbers.at(Wrap(closest + neighbour, Count())), currentScrollValueParam - closest - neighbour);
  }
}

void ScrollWheel::Place(SceneObject& number, float steps) const {
  const float rest = endPos->LocalPosition().y;
  number.SetLocalPosition({0, rest + steps * (rest - startPos->LocalPosition().y), 0});
}

void ScrollWheel::CheckFinish() {
  ReportStep(minigame);
  checkFinishEvent.Raise();
}
