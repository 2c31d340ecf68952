/*
 * Takes shapes away in pairs: one tap outlines a shape, and a tap on another either hides both or
 * brings all of them back. Released filters the taps, ItemClicked judges them, and Choose moves
 * the single selection. Progress is kept in the shapes' active flags alone, so there is no count
 * to keep in step. Once finished is set, taps and fades are ignored.
 */
#include "minigames/chapters01_10/chapter05/matching_shapes.h"

#include "engine/assets/describe.h"
#include "engine/render/sprite.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "scene/interactables/custom_zoom_zone_fade.h"

namespace {
constexpr const char* kOutline = "outlineValue";
constexpr float kSelectedOutline = 0.5f;
}  // namespace

REGISTER_CLASS(PuzzlePart5_1, Component);
REGISTER_CLASS(MatchingPuzzle5_1, MiniGameInputController);

void PuzzlePart5_1::Describe(ClassInfo<PuzzlePart5_1>& info) {
  info.Field("matchingIndex", &PuzzlePart5_1::matchingIndex);
}

void PuzzlePart5_1::Select() { Get<Sprite>()->look.SetFloat(kOutline, kSelectedOutline); }

void PuzzlePart5_1::Deselect() { Get<Sprite>()->look.SetFloat(kOutline, 0); }

void MatchingPuzzle5_1::Describe(ClassInfo<MatchingPuzzle5_1>& info) {
  info.Field("parts", &MatchingPuzzle5_1::parts);
  info.Operation("FadeIn", &MatchingPuzzle5_1::FadeIn).Operation("FadeOut", &MatchingPuzzle5_1::FadeOut);
}

void MatchingPuzzle5_1::OnStart() { ReportStarted("shapes_5_1"); }

void MatchingPuzzle5_1::FadeIn() {
  if (finished) return;
  for (const auto shape : parts) shape->Get<CustomZoomZoneFade>()->FadeIn();
}

void MatchingPuzzle5_1::FadeOut() {
  if (finished) return;
  for (const auto shape : parts) shape->Get<CustomZoomZoneFade>()->FadeOut();
}

void MatchingPuzzle5_1::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  MiniGameInputController::Released(position, isClick, releasedObject);
  if (const auto shape = releasedObject.Get<PuzzlePart5_1>(); shape && isClick && !finished) ItemClicked(shape);
}

void MatchingPuzzle5_1::ItemClicked(Ref<PuzzlePart5_1> shape) {
  Log::Info("ItemClicked: {}", shape->object->name);
  const Ref<PuzzlePart5_1> first = currentlySelected;
  // The same shape must be caught before the indices are compared, since it matches itself and
  // would vanish alone. A second tap on it just drops the selection.
  if (!first || first == shape) {
    Puzzle::React("PuzzleClicked");
    Choose(first ? nullptr : shape);
  } else if (first->matchingIndex != shape->matchingIndex) {
    Puzzle::React("NegativeClick");
    for (const auto each : parts) each->object->SetActive(true);
    // The second shape of a wrong pair stays selected and can start the next pair.
    Choose(shape);
  } else {
    Puzzle::React("PositiveClick");
    // Clears the outline before the pair is hidden, so that neither shape still wears it if a
    // wrong pair brings them back.
    Choose(nullptr);
    first->object->SetActive(false);
    shape->object->SetActive(false);
    CheckGameFinished();
  }
}

void MatchingPuzzle5_1::Choose(Ref<PuzzlePart5_1> shape) {
  if (currentlySelected) currentlySelected->Deselect();
  currentlySelected = shape;
  if (shape) shape->Select();
}

void MatchingPuzzle5_1::CheckGameFinished() {
  // One active shape is enough to keep the game going.
  if (std::ranges::any_of(parts, [](Ref<PuzzlePart5_1> shape) { return shape->object->IsActiveSelf(); })) return;
  finished = true;
  Puzzle::Finish();
  Log::Info("mini game finished");
  Puzzle::React("MatchingFinishPuzzle");
  ReportCompleted();
}

void MatchingPuzzle5_1::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  AutoFinishMiniGame();
}

void MatchingPuzzle5_1::AutoFinishMiniGame() {
  Choose(nullptr);
  // With all shapes hidden, the check below passes and a skip ends the same way as a win.
  for (const auto shape : parts) shape->object->SetActive(false);
  CheckGameFinished();
}
