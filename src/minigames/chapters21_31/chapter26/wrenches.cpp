/*
 * Gathers wrenches kind by kind, with wrenchID as the kind now wanted and as the index into both
 * the counts and the counters. A press remembers the wrench under it, and the release takes it if
 * it was a click and the kind is right. Each wrench taken lowers the kind's count and its counter
 * together. When a count runs out, the counter changes its icon and the next one appears, or the
 * game finishes after the last.
 */
#include "minigames/chapters21_31/chapter26/wrenches.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "ui/effects/fade_in_out.h"

namespace {
/// The skip shows every counter full, at these numbers.
constexpr std::array kSkipNumbers{3, 5, 8};
}  // namespace

REGISTER_CLASS(Wrench_26_2, Component);
REGISTER_CLASS(CountMachine_26_2, Component);
REGISTER_CLASS(WrenchController_26_2, MiniGameInputController);

void Wrench_26_2::Describe(ClassInfo<Wrench_26_2>& info) {
  info.Field("ID", &Wrench_26_2::ID).Field("fadeInOutSprite", &Wrench_26_2::fadeInOutSprite);
}

void Wrench_26_2::Validate() {
  if (!fadeInOutSprite) throw ContentError("a wrench fades out when taken");
  if (!Get<Collider>()) throw ContentError("a wrench needs a collider");
}

// The collider goes off at once, so a wrench that is still fading cannot be taken a second time.
void Wrench_26_2::FadeOut() {
  if (polyCol) polyCol->SetEnabled(false);
  fadeInOutSprite->FadeOutSprite();
}

void CountMachine_26_2::Describe(ClassInfo<CountMachine_26_2>& info) {
  info.Field("numbers", &CountMachine_26_2::numbers)
      .Field("icon", &CountMachine_26_2::icon)
      .Field("iconAfter", &CountMachine_26_2::iconAfter)
      .Field("currentIndex", &CountMachine_26_2::currentIndex);
}

void CountMachine_26_2::Validate() {
  if (currentIndex < 0 || currentIndex >= std::ssize(numbers))
    throw ContentError("a counter starts on one of its numbers");
  if (!icon || !iconAfter) throw ContentError("a counter needs its two icons");
}

void CountMachine_26_2::OnEnable() { numbers[currentIndex]->SetActive(true); }

// Has no lower bound of its own; it relies on the controller's Validate, which makes a counter
// start no lower than its kind's count. From index 8 with eight wrenches to take, it ends on index
// 0.
void CountMachine_26_2::Decrement() {
  numbers[currentIndex]->SetActive(false);
  --currentIndex;
  numbers[currentIndex]->SetActive(true);
}

// Takes a number counted from one, so 3 shows the entry at index 2. It must lie between 1 and the
// size of the list.
void CountMachine_26_2::SetNumber(int n) {
  Puzzle::SetAllActive(numbers, false);
  currentIndex = n - 1;
  numbers[currentIndex]->SetActive(true);
}

void CountMachine_26_2::SwitchIcons() {
  icon->SetActive(false);
  iconAfter->SetActive(true);
}

void WrenchController_26_2::Describe(ClassInfo<WrenchController_26_2>& info) {
  info.Field("wrenchesNumber", &WrenchController_26_2::wrenchesNumber)
      .Field("counters", &WrenchController_26_2::counters)
      .Field("wrenchID", &WrenchController_26_2::wrenchID)
      .Field("finished", &WrenchController_26_2::finished);
}

// The length of kSkipNumbers fixes the kinds at three. The loop then makes sure that counting down
// stays inside the list, and that the numbers for a skip exist: the third counter needs at least
// eight entries.
void WrenchController_26_2::Validate() {
  if (counters.size() != kSkipNumbers.size() || wrenchesNumber.size() != counters.size())
    throw ContentError("three kinds of wrench, each with its count and its counter");
  for (int i = 0; i < std::ssize(counters); ++i) {
    if (counters[i]->currentIndex < wrenchesNumber[i] || std::ssize(counters[i]->numbers) < kSkipNumbers[i])
      throw ContentError("a counter starts at least as high as its kind's count");
  }
}

void WrenchController_26_2::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (!hit) return;
  tempWrench = hit.Get<Wrench_26_2>();
  if (tempWrench) BlockAnimation("press");
}

void WrenchController_26_2::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  // A wrench of another kind is left as it is, and so is one whose press did not end as a click.
  if (tempWrench && isClick && tempWrench->ID == wrenchID) {
    Puzzle::React("wrenchClick");
    --wrenchesNumber[wrenchID];
    tempWrench->FadeOut();
    counters[wrenchID]->Decrement();
    if (wrenchesNumber[wrenchID] < 1) {
      counters[wrenchID]->SwitchIcons();
      // After the last kind this equals the number of counters, so it must be tested before it is
      // used as an index again.
      ++wrenchID;
      if (wrenchID < std::ssize(counters)) {
        counters[wrenchID]->object->SetActive(true);
      } else {
        Finish();
      }
    }
  }
  UnblockAnimation("press");
  // Pressed leaves the old wrench in place when it hits nothing, so without this the next release
  // could take the same one again.
  tempWrench = nullptr;
}

void WrenchController_26_2::Finish() {
  finished = true;
  Puzzle::Finish();
  Log::Info("<color=green>Finished!</color>");
}

// Counters whose turn had not come are still to be shown, so each is switched on before it gets
// its number and its second icon.
void WrenchController_26_2::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  for (int i = 0; i < std::ssize(counters); ++i) {
    counters[i]->object->SetActive(true);
    counters[i]->SetNumber(kSkipNumbers[i]);
    counters[i]->SwitchIcons();
  }
  Finish();
}
