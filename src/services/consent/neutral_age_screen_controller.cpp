/*
 * Runs a wheel of years in which a few text rows are reused for all entries. Pressing an arrow or
 * calling TurnOneYear begins a step, OnFrame moves the rows toward their neighbours' slots through
 * Turn, and Shift ends the step by rotating the row array, moving currentIndex and putting the
 * rows back at rest. OnStart must run first, since it records the resting slots and the range of
 * years that the other methods use.
 */
#include "services/consent/neutral_age_screen_controller.h"

#include "engine/assets/describe.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text.h"

REGISTER_CLASS(NeutralAgeScreenController, Component);

namespace {

constexpr const char* kBlank = "----";
/// While an arrow is held, each frame takes the step time this much of the way to the shortest.
constexpr float kShortestLerpTime = 0.6f;
constexpr float kSpeedUp = 0.015f;

}  // namespace

void NeutralAgeScreenController::Describe(ClassInfo<NeutralAgeScreenController>& info) {
  info.Field("TransformsArray", &NeutralAgeScreenController::TransformsArray)
      .Field("confirmBtn", &NeutralAgeScreenController::confirmBtn)
      .Field("alphaFactor", &NeutralAgeScreenController::alphaFactor)
      .Field("scaleFactor", &NeutralAgeScreenController::scaleFactor)
      .Field("initialLerpTime", &NeutralAgeScreenController::initialLerpTime)
      .Field("startYear", &NeutralAgeScreenController::startYear)
      .Field("initilAge", &NeutralAgeScreenController::initilAge)
      .Operation("ActivateScreen", &NeutralAgeScreenController::ActivateScreen)
      .Operation("DeactivateScreen", &NeutralAgeScreenController::DeactivateScreen)
      .Operation("DownArrowPressed", &NeutralAgeScreenController::DownArrowPressed)
      .Operation("DownArrowReleased", &NeutralAgeScreenController::DownArrowReleased)
      .Operation("UpArrowPressed", &NeutralAgeScreenController::UpArrowPressed)
      .Operation("UpArrowReleased", &NeutralAgeScreenController::UpArrowReleased);
}

void NeutralAgeScreenController::Validate() {
  // An odd count gives a true middle row, the one whose year is chosen. This also refuses an empty
  // array.
  if (RowCount() % 2 == 0) throw ContentError("Scroller has to have odd number of elements!!!");
}

void NeutralAgeScreenController::OnStart() {
  endYear =
      static_cast<int>(std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(Clock::LocalNow())).year());
  // Both end years and the blank are counted: 1900 to 2024 gives 125 years and 126 entries.
  yearRange = endYear - startYear + 2;
  // With 1900, 2024 and 18 the blank is entry 106. Entry 105 is 2005 and entry 107 is 2006, as
  // YearOf takes one off after the blank.
  currentIndex = initialIndex = endYear - startYear - initilAge;
  lerpTime = initialLerpTime;
  for (int row = 0; row < RowCount(); ++row) {
    const auto distance = static_cast<float>(std::abs(row - RowCount() / 2));
    // The scene's own layout supplies the positions. With five rows and a factor of 0.8 the scales
    // are 0.64, 0.8, 1, 0.8 and 0.64.
    slots.push_back({TransformsArray[row]->object->LocalPosition(), std::pow(scaleFactor, distance),
                     std::pow(alphaFactor, distance)});
  }
  ShowEntries();
  confirmBtn->onClick.Add(this, &NeutralAgeScreenController::ConfirmBtnClicked);
}

void NeutralAgeScreenController::OnFrame() {
  if (earlier.held || earlier.finishing) {
    Turn(earlier, kEarlier);
  } else if (later.held || later.finishing) {
    Turn(later, kLater);
  }
}

SceneObject& NeutralAgeScreenController::WrappingRow(int direction) const {
  return *(direction == kEarlier ? TransformsArray.front() : TransformsArray.back())->object;
}

void NeutralAgeScreenController::Press(Arrow& arrow, int direction) {
  BeginStep(direction, initialLerpTime);
  arrow.held = true;
}

void NeutralAgeScreenController::TurnOneYear(int direction) {
  if (earlier.held || later.held) return;
  // BeginStep clears both finishing flags, so this one is set after it.
  BeginStep(direction, kShortestLerpTime);
  (direction == kEarlier ? earlier : later).finishing = true;
}

float NeutralAgeScreenController::RowPitch() const {
  const int middle = RowCount() / 2;
  return RowCount() > 1 ? std::abs(slots[middle].position.y - slots[middle + 1].position.y) : 1;
}

void NeutralAgeScreenController::BeginStep(int direction, float stepTime) {
  // A quick second tap would otherwise start the running step again, and the wheel would never move.
  if (earlier.finishing || later.finishing) Shift(earlier.finishing ? kEarlier : kLater);
  earlier.finishing = later.finishing = false;
  currentLerpTime = 0;
  lerpTime = stepTime;
  // This row crosses the whole wheel to reach the other end, so it is hidden until ShowEntries
  // turns it on again.
  WrappingRow(direction).SetActive(false);
}

void NeutralAgeScreenController::Turn(Arrow& arrow, int direction) {
  // Runs each frame, so a held arrow speeds up: 2 becomes 1.979, then creeps toward 0.6. Shift
  // leaves lerpTime alone, so the gain carries over into the next step.
  lerpTime += (kShortestLerpTime - lerpTime) * kSpeedUp;
  if (currentLerpTime >= lerpTime) {
    arrow.finishing = false;
    return Shift(direction);
  }
  for (int row = 0; row < RowCount(); ++row) {
    // Once for every row, so the step takes a fraction of `lerpTime`.
    currentLerpTime += Clock::Delta();
    const float t = currentLerpTime / lerpTime;
    const Slot& goal = slots[Wrap(row + direction, RowCount())];
    Text& text = *TransformsArray[row];
    // Starts from where the row is now, not from where the step began, so the movement is not
    // linear. ShowEntries sets the exact resting place afterwards.
    text.object->SetLocalPosition(Lerp(text.object->LocalPosition(), goal.position, t));
    text.object->SetLocalScale(Lerp(text.object->LocalScale().x, goal.scale, t));
    text.SetAlpha(Lerp(text.color.a, goal.alpha, t));
  }
}

void NeutralAgeScreenController::Shift(int direction) {
  // Keeps the array in order from top to bottom. For a later year the rows have moved down, so the
  // last one becomes the first; for an earlier year the first becomes the last.
  std::rotate(TransformsArray.begin(), TransformsArray.begin() + Wrap(-direction, RowCount()), TransformsArray.end());
  currentLerpTime = 0;
  currentIndex = Wrap(currentIndex + direction, yearRange);
  ShowEntries();
  WrappingRow(direction).SetActive(false);
}

void NeutralAgeScreenController::ShowEntries() {
  for (int row = 0; row < RowCount(); ++row) {
    // Later years stand higher: with five rows and currentIndex 106, the top row shows entry 108
    // and the bottom one 104. Past the last year the wheel goes on with the first.
    const int entry = Wrap(currentIndex + RowCount() / 2 - row, yearRange);
    Text& text = *TransformsArray[row];
    text.text = entry == initialIndex ? kBlank : std::to_string(YearOf(entry));
    text.SetAlpha(slots[row].alpha);
    text.object->SetLocalPosition(slots[row].position);
    text.object->SetLocalScale(slots[row].scale);
    text.object->SetActive(true);
  }
  // The blank is no answer, so it cannot be confirmed.
  confirmBtn->interactable = currentIndex != initialIndex;
}

void NeutralAgeScreenController::ConfirmBtnClicked() {
  // The birthday may still be to come this year, hence one less: 2010 in 2024 gives 13. During a
  // step currentIndex is still the year it started from.
  const int age = endYear - YearOf(currentIndex) - 1;
  Log::Error("User age is {}", age);
  acceptBtnAction(age);
}
