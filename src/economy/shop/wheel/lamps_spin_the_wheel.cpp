/*
 * Lights a ring of bulbs in one of four patterns. Each pattern method advances a step counter and
 * passes Light a rule that gives every bulb the index of the look to show. Flash, pair and spin
 * share currentSpinStep, so changing between them carries on from the other's step, while the
 * group pattern counts separately.
 */
#include "economy/shop/wheel/lamps_spin_the_wheel.h"

#include "economy/wallet/reward_display.h"
#include "engine/assets/describe.h"

REGISTER_CLASS(LampsSpinTheWheel, Component);

namespace {

constexpr double kFirstFlashSeconds = 0.5;
constexpr double kFlashSeconds = 0.7;
constexpr int kDark = 0;
constexpr int kFlashColour = 2;
constexpr int kColours = 4;

}  // namespace

void LampsSpinTheWheel::Describe(ClassInfo<LampsSpinTheWheel>& info) {
  info.Field("numberOfBulbs", &LampsSpinTheWheel::numberOfBulbs)
      .Field("numberOfGroupSteps", &LampsSpinTheWheel::numberOfGroupSteps)
      .Field("numberOfBulbsInGroup", &LampsSpinTheWheel::numberOfBulbsInGroup);
  info.Operation("FlashAnimationStep", &LampsSpinTheWheel::FlashAnimationStep)
      .Operation("PairAnimationStep", &LampsSpinTheWheel::PairAnimationStep)
      .Operation("DoSpinStep", &LampsSpinTheWheel::DoSpinStep)
      .Operation("DoGroupStep", &LampsSpinTheWheel::DoGroupStep);
}

void LampsSpinTheWheel::Validate() {
  // The counts are used as divisors, so zero would break the step arithmetic.
  if (std::min({numberOfBulbs, numberOfGroupSteps, numberOfBulbsInGroup}) < 1)
    throw ContentError("counts must be above 0");
}

void LampsSpinTheWheel::OnStart() {
  CallEvery("FlashAnimationStep", kFirstFlashSeconds, kFlashSeconds, &LampsSpinTheWheel::FlashAnimationStep);
}

void LampsSpinTheWheel::FlashAnimationStep() {
  // Any step other than 0 goes back to 0, which also brings a number left by DoSpinStep into
  // range.
  currentSpinStep = currentSpinStep == 0 ? 1 : 0;
  Light([this](int bulb) { return currentSpinStep == 1 && bulb % 2 == 0 ? kFlashColour : kDark; });
}

void LampsSpinTheWheel::PairAnimationStep() {
  currentSpinStep = currentSpinStep == 0 ? 1 : 0;
  // Step 0 lights the even bulbs, step 1 the odd ones.
  Light([this](int bulb) { return (bulb + currentSpinStep) % 2 == 0 ? kFlashColour : kDark; });
}

void LampsSpinTheWheel::DoSpinStep() {
  const int step = currentSpinStep = (currentSpinStep + 1) % numberOfBulbs;
  Log::Debug("{}", step);
  Light([&](int bulb) {
    // At step 5 bulbs 4, 5 and 6 are lit with looks 1, 2 and 3. The modulo makes bulb 0 follow the
    // last one.
    const bool lit = bulb == step || bulb == (step + 1) % numberOfBulbs || bulb == step - 1;
    return lit ? bulb % kColours + 1 : kDark;
  });
}

void LampsSpinTheWheel::DoGroupStep() {
  // Starting from -1, the first call lights group 0. With 31 bulbs in groups of 8, bulbs 24 to 30
  // form the last, shorter group, shown in look 4.
  const int group = currentGroupStep = (currentGroupStep + 1) % numberOfGroupSteps;
  Light([&](int bulb) { return bulb / numberOfBulbsInGroup == group ? group + 1 : kDark; });
}

void LampsSpinTheWheel::Light(const std::function<int(int bulb)>& lookOf) const {
  // The object needs at least numberOfBulbs children, in ring order.
  for (int bulb = 0; bulb < numberOfBulbs; ++bulb) ShowOnly(object->Child(bulb)->Children(), lookOf(bulb));
}
