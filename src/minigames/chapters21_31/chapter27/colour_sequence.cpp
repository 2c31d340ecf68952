/*
 * Lets the player light lamps one after another and compares them with a set order once enough are
 * lit. Pressed remembers the lamp, and Released lights it if the press was a click. A full attempt
 * either finishes the game or blocks clicks until RestartGame has put the lamps out. currentColors
 * and elementCount grow together and must be reset together.
 */
#include "minigames/chapters21_31/chapter27/colour_sequence.h"

#include "engine/assets/describe.h"
#include "engine/physics/collider.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr double kRestartSeconds = 0.3;
}  // namespace

REGISTER_CLASS(Color_27_5, Component);
REGISTER_CLASS(ColorController_27_5, MiniGameInputController);

void Color_27_5::Describe(ClassInfo<Color_27_5>& info) { info.Field("ID", &Color_27_5::ID); }

void Color_27_5::Validate() {
  if (object->ChildCount() == 0) throw ContentError("a coloured lamp shows its light by its first child");
  if (!Get<Collider>()) throw ContentError("a coloured lamp needs a collider");
}

void Color_27_5::OnStart() {
  child = object->Child(0);
  myCollider = Get<Collider>();
}

// The collider is the opposite of the light: a lit lamp takes no more presses until it is put out.
void Color_27_5::Switch(bool state) {
  myCollider->SetEnabled(!state);
  child->SetActive(state);
}

void ColorController_27_5::Describe(ClassInfo<ColorController_27_5>& info) {
  info.Field("allColorObjects", &ColorController_27_5::allColorObjects)
      .Field("order", &ColorController_27_5::order)
      .Field("elementCount", &ColorController_27_5::elementCount)
      .Field("canClick", &ColorController_27_5::canClick)
      .Field("normalObj", &ColorController_27_5::normalObj)
      .Field("skipObj", &ColorController_27_5::skipObj);
  info.Operation("RestartGame", &ColorController_27_5::RestartGame);
}

void ColorController_27_5::Validate() {
  if (order.empty()) throw ContentError("the order names at least one colour");
  // A lamp can be lit once in an attempt, so with fewer lamps than entries an attempt could not
  // reach its full length.
  if (allColorObjects.size() < order.size()) throw ContentError("the order is longer than there are lamps");
  if (!normalObj || !skipObj) throw ContentError("the lamps need their normalObj and skipObj");
}

void ColorController_27_5::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (canClick) currentColorObject = hit.Get<Color_27_5>();
}

void ColorController_27_5::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  // The lamp is taken once, by the release of its own press: a press in the wait that ends after it lights nothing.
  const Ref<Color_27_5> pressed = std::exchange(currentColorObject, nullptr);
  if (!canClick || !pressed || !isClick) return;
  Puzzle::React("colorClick");
  currentColors.push_back(pressed);
  ++elementCount;
  pressed->Switch(true);
  // With the default order of five, the first four lamps end here, right or wrong, so a mistake
  // shows after the fifth.
  if (elementCount != std::ssize(order)) return;
  if (GameCompleted()) return Finish();
  canClick = false;
  CallAfter("RestartGame", kRestartSeconds, &ColorController_27_5::RestartGame);
}

// Compares place by place: against 0, 3, 6, 1, 7, lighting 0, 3, 1 fails at the third. A shorter
// attempt that is right so far also passes, so the count must be checked before this is called.
bool ColorController_27_5::GameCompleted() const {
  for (size_t i = 0; i < currentColors.size(); ++i) {
    if (i >= order.size() || currentColors[i]->ID != order[i]) return false;
  }
  return true;
}

// Puts out every lamp on the list, lit or not, and allows clicks last.
void ColorController_27_5::RestartGame() {
  currentColors.clear();
  elementCount = 0;
  for (const auto& lamp : allColorObjects) lamp->Switch(false);
  canClick = true;
}

void ColorController_27_5::Finish() {
  canClick = false;
  Log::Info("<color=green>Finished!</color>");
  Puzzle::Finish();
}

void ColorController_27_5::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  normalObj->SetActive(false);
  skipObj->SetActive(true);
  Finish();
}
