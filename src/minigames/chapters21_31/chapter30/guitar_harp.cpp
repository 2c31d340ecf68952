/*
 * Collects the notes tapped on a guitar or harp and ends the level once the latest ones spell the
 * tune. Both instruments share the TuneController template, with their own note component and
 * reaction prefix. A press remembers the note under the finger, and a release that counts as a
 * click adds it, sounds its reaction and compares. A wrong note needs no reset, since only the end
 * of the list matters.
 */
#include "minigames/chapters21_31/chapter30/guitar_harp.h"

#include <fmt/format.h>

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/mechanics/tap_sequence.h"

namespace {
/// How many notes beyond the tune's length are kept.
constexpr size_t kSpareNotes = 3;
}  // namespace

REGISTER_CLASS(GuitarButton_30_3, Component);
REGISTER_CLASS(HarfaString_30_3, Component);
REGISTER_CLASS(GuitarController_30_3, MiniGameInputController);
REGISTER_CLASS(HarfaController_30_3, MiniGameInputController);

void GuitarButton_30_3::Describe(ClassInfo<GuitarButton_30_3>& info) { info.Field("ID", &GuitarButton_30_3::ID); }
void HarfaString_30_3::Describe(ClassInfo<HarfaString_30_3>& info) { info.Field("ID", &HarfaString_30_3::ID); }

template <class Note>
template <class Controller>
void TuneController<Note>::DescribeTune(ClassInfo<Controller>& info) {
  info.Field("finalCombination", &Controller::finalCombination)
      .Field("finished", &Controller::finished)
      .Field("combination", &Controller::combination);
}

void GuitarController_30_3::Describe(ClassInfo<GuitarController_30_3>& info) { DescribeTune(info); }
void HarfaController_30_3::Describe(ClassInfo<HarfaController_30_3>& info) { DescribeTune(info); }

template <class Note>
void TuneController<Note>::RequireTune() const {
  if (finalCombination.empty()) throw ContentError("the tune needs at least one note");
}

template <class Note>
void TuneController<Note>::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished) return;
  // Overwritten at every press that gets this far, with null when no note is hit, because Released
  // does not clear it.
  tempButton = hit.Get<Note>();
  if (tempButton) BlockAnimation("press");
}

template <class Note>
void TuneController<Note>::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished) return;
  if (tempButton && isClick) {
    combination.push_back(tempButton->ID);
    // For a tune of 5 notes, 8 are kept and a ninth pushes out the oldest. The dropped note is too
    // old to matter to the comparison.
    if (combination.size() > finalCombination.size() + kSpareNotes) combination.erase(combination.begin());
    // Comes before CheckFinish, so that the last note's reaction is sent before the level ends.
    Puzzle::Simulate(fmt::format("{}{}", reactionPrefix, tempButton->ID));
    CheckFinish();
  }
  UnblockAnimation("press");
}

template <class Note>
void TuneController<Note>::CheckFinish() {
  // For the tune 1 2 3, the taps 1 1 2 3 finish the level, as the last three match.
  if (EndsWith(combination, finalCombination)) Finish();
}

template <class Note>
void TuneController<Note>::Finish() {
  finished = true;
  Puzzle::Finish();
}

template <class Note>
void TuneController<Note>::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
}

// The template's bodies are in this source file, so other files can link only against the note
// types instantiated here. A third instrument needs its own line.
template class TuneController<GuitarButton_30_3>;
template class TuneController<HarfaString_30_3>;
