/*
 * Checks gem presses one at a time against a fixed order. elementCount is both the number of right
 * presses so far and the index of the next expected gem and its mark. A right press tints that
 * mark and moves on, while a wrong one resets the row. The bounce is for show and runs beside this
 * check without holding up further presses.
 */
#include "minigames/chapters21_31/chapter27/gems.h"

#include "engine/assets/describe.h"
#include "engine/render/sprite.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr float kGive = 0.9f;
constexpr float kBounceSeconds = 0.08f;
// tintedColor starts out white as well, so the content has to give it another colour for a lit
// mark to stand out.
const Color kUnlit{1, 1, 1, 1};
}  // namespace

REGISTER_CLASS(Element_27_1, Component);
REGISTER_CLASS(PuzzleController_27_1, MiniGameInputController);

void Element_27_1::Describe(ClassInfo<Element_27_1>& info) { info.Field("ID", &Element_27_1::ID); }

void PuzzleController_27_1::Describe(ClassInfo<PuzzleController_27_1>& info) {
  info.Field("tintedColor", &PuzzleController_27_1::tintedColor)
      .Field("gemSprites", &PuzzleController_27_1::gemSprites)
      .Field("order", &PuzzleController_27_1::order)
      .Field("elementCount", &PuzzleController_27_1::elementCount)
      .Field("canClick", &PuzzleController_27_1::canClick);
}

void PuzzleController_27_1::Validate() {
  if (order.empty()) throw ContentError("the order names at least one gem");
  // The same index is used for both lists, so they must be equally long.
  if (gemSprites.size() != order.size()) throw ContentError("it takes one mark for each entry of the order");
  if (std::ranges::any_of(gemSprites, [](const Ref<Sprite>& mark) { return !mark; }))
    throw ContentError("every mark needs its sprite");
}

void PuzzleController_27_1::OnDisable() {
  MiniGameInputController::OnDisable();
  // Closing in mid-bounce leaves the gem at its own size.
  if (bouncing) bouncing->SetLocalScale(Vec3(1, 1, 1));
  bouncing = nullptr;
}

void PuzzleController_27_1::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (!canClick) return;
  currentElement = hit.Get<Element_27_1>();
  if (!currentElement) return;
  Puzzle::React("gemPress");
  // Only one gem is tracked as bouncing, so the one before it is put back to full size before its
  // place is taken.
  if (bouncing) bouncing->SetLocalScale(Vec3(1, 1, 1));
  bouncing = currentElement->object;
  Run(Bounce(bouncing));
  // With the default order, after gems 0 and 1 the index is 2: gem 2 lights the third mark, and
  // gem 5 clears the row. The index stays in range because the last right press stops further
  // clicks.
  if (currentElement->ID == order[elementCount]) {
    gemSprites[elementCount]->color = tintedColor;
    ++elementCount;
    if (elementCount == static_cast<int>(order.size())) {
      Finish();
      canClick = false;
    }
    return;
  }
  // A wrong press is no first step, even on the gem that begins the order.
  elementCount = 0;
  for (const auto& mark : gemSprites) mark->color = kUnlit;
}

Routine PuzzleController_27_1::Bounce(Ref<SceneObject> gem) {
  co_await Moves::ScaleTo(gem, Vec3(kGive, kGive, 1), kBounceSeconds);
  co_await Moves::ScaleTo(gem, Vec3(1, 1, 1), kBounceSeconds);
  // Another gem may have been pressed meanwhile, and its entry must not be cleared by this older
  // bounce.
  if (bouncing == gem) bouncing = nullptr;
}

void PuzzleController_27_1::Finish() {
  canClick = false;
  Log::Info("<color=green>Finished!</color>");
  Puzzle::Finish();
}

void PuzzleController_27_1::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
}
