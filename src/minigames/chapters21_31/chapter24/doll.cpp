/*
 * Cycles the garments of a dressing doll and finishes once each place shows its winning one. A tap
 * finds the place through the button's name and changes that place's indices at once, while the
 * garments follow over later frames through the records in positionUpdates. The win is therefore
 * known before the picture is complete, and _Finish waits for the records to run out before it
 * reports the end.
 */
#include "minigames/chapters21_31/chapter24/doll.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/minigame_object.h"

namespace {
/// The slot that a button cycles: the third part of its name, split at "-".
std::string SlotOf(const std::string& name) {
  std::size_t from = 0;
  for (int part = 0; part < 2; ++part) {
    from = name.find('-', from);
    if (from == std::string::npos) return {};
    ++from;
  }
  // "btn-left-hat-2" gives "hat". In "btn-left-hat" no further dash is found, the length becomes
  // huge, and substr stops at the end of the name, which gives "hat" as well.
  return name.substr(from, name.find('-', from) - from);
}
}  // namespace

REGISTER_CLASS(Lutka_MG, MiniGameInputController);

void ClothingObject::Describe(ClassInfo<ClothingObject>& info) {
  // previousId is left out because Switch sets it before SwitchClothes reads it.
  info.Field("clothId", &ClothingObject::clothId)
      .Field("clothes", &ClothingObject::clothes)
      .Field("winId", &ClothingObject::winId)
      .Field("rightSide", &ClothingObject::rightSide)
      .Field("normalPos", &ClothingObject::normalPos)
      .Field("leftSide", &ClothingObject::leftSide)
      .Field("currentId", &ClothingObject::currentId);
}

void Lutka_MG::Describe(ClassInfo<Lutka_MG>& info) {
  info.Field("clothes", &Lutka_MG::clothes)
      .Field("buttons", &Lutka_MG::buttons)
      .Field("MOVE_SPEED", &Lutka_MG::MOVE_SPEED)
      .Field("normalObj", &Lutka_MG::normalObj)
      .Field("skipObj", &Lutka_MG::skipObj);
}

void Lutka_MG::Validate() {
  for (const ClothingObject& slot : clothes) {
    if (slot.clothes.empty()) throw ContentError("a place for clothes needs its garments");
    // currentId is used as an index without another check, and a winId outside the list could
    // never be matched.
    if (slot.currentId < 0 || slot.currentId >= std::ssize(slot.clothes) || slot.winId < 0 ||
        slot.winId >= std::ssize(slot.clothes))
      throw ContentError("a place for clothes shows one of its garments");
    if (!slot.rightSide || !slot.normalPos || !slot.leftSide)
      throw ContentError("a place for clothes needs its three places");
  }
  for (const Ref<SceneObject>& button : buttons)
    if (SlotOf(button->name).empty()) throw ContentError("a button names its place for clothes after its second \"-\"");
}

// The scaled speed also sets the pause between taps in SwitchClothes.
void Lutka_MG::OnStart() { MOVE_SPEED *= Puzzle::Fit(); }

void Lutka_MG::OnFrame() {
  PositionUpdates::Advance(positionUpdates, MOVE_SPEED, PositionUpdates::Arrival::Near,
                           [this](const PositionUpdate&) { UnblockAnimation("SwitchClothes"); });
}

void Lutka_MG::OnDisable() {
  MiniGameInputController::OnDisable();
  for (const PositionUpdate& record : positionUpdates) record.toBeUpdated->SetPosition(record.toBePosition);
  // Has to come before the clear, since the list tells whether a slide was still under way.
  if (!positionUpdates.empty()) UnblockAnimation("SwitchClothes");
  positionUpdates.clear();
}

void Lutka_MG::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished || Clock::Now() < cooldown) return;
  const Ref<SceneObject> pressed = hit.Object();
  if (!pressed || std::ranges::find(buttons, pressed) == buttons.end()) return;
  Puzzle::React("buttonPressLutka");
  SwitchClothes(SlotOf(pressed->name));
}

// Gives the first place with that id, or nullptr. The pointer leads into clothes, so it must not
// be kept across a change to that vector.
ClothingObject* Lutka_MG::GetClothingByString(const std::string& id) {
  const auto found = std::ranges::find(clothes, id, &ClothingObject::clothId);
  return found == clothes.end() ? nullptr : &*found;
}

void Lutka_MG::MoveTo(const Ref<SceneObject>& garment, const Ref<SceneObject>& place) {
  std::erase_if(positionUpdates, [&](const PositionUpdate& record) { return record.toBeUpdated == garment; });
  positionUpdates.emplace_back(garment, place->Position());
}

void Lutka_MG::SwitchClothes(const std::string& id) {
  // A speed of 12 gives a pause of 0.12, during which Pressed ignores taps.
  cooldown = Clock::Now() + MOVE_SPEED / 100;
  ClothingObject* slot = GetClothingByString(id);
  if (!slot) return;
  slot->Switch();
  // Comes after Switch, so the next garment is the one after the new current one. With four
  // garments and currentId 0, Switch makes 1 current and 0 previous; garment 2 is set waiting on
  // the right, 1 slides in and 0 slides out.
  slot->clothes[slot->GetNextId()]->SetPosition(slot->rightSide->Position());
  BlockAnimation("SwitchClothes");
  MoveTo(slot->clothes[slot->GetCurrentId()], slot->normalPos);
  MoveTo(slot->clothes[slot->GetPreviousId()], slot->leftSide);
  Finish(false);
}

void Lutka_MG::Finish(bool forced) {
  // Compares indices and not positions, so it can pass while garments are still sliding. A skip
  // passes forced and needs no match.
  if (!forced && !std::ranges::all_of(clothes, &ClothingObject::IsFinished)) return;
  finished = true;
  Log::Info("Minigame finished!");
  Run(_Finish());
}

Routine Lutka_MG::_Finish() {
  // Busy until the last garments are on their places and the doll is dressed.
  BlockAnimation("Finish");
  co_await Until([this] { return positionUpdates.empty(); });
  UnblockAnimation("Finish");
  Puzzle::Finish(Get<MinigameObject>());
}

void Lutka_MG::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish(true);
  // Both pictures are optional, as Validate does not ask for them.
  if (normalObj) normalObj->SetActive(false);
  if (skipObj) skipObj->SetActive(true);
}
