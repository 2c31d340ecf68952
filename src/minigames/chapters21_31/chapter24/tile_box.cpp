/*
 * Runs a puzzle in two stages: tiles are rearranged inside each half, then the halves slide
 * together and the combined rows are tested. A tile dropped after a drag trades slots with the
 * nearest tile, and Kutija_Plocica moves both to their places over the following frames. The
 * combine button fills gemRow and sets a flag that OnFrame follows, sending the halves to the
 * centre, running the test once, and parting them when a timed call clears the flag. Presses are
 * ignored while a half has moves pending or a combine is under way.
 */
#include "minigames/chapters21_31/chapter24/tile_box.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/mechanics/steps.h"
#include "minigames/framework/minigame_object.h"

namespace {
constexpr float kAtPlace = 0.1f;
constexpr double kRestSeconds = 2;

bool Near(const Ref<SceneObject>& piece, const Ref<SceneObject>& place) {
  return Distance(piece->Position(), place->Position()) <= kAtPlace;
}
}  // namespace

REGISTER_CLASS(Kutija_Plocica, Component);
REGISTER_CLASS(Kutja_24_3_MG, MiniGameInputController);

void Plocica::Describe(ClassInfo<Plocica>& info) {
  info.Field("obj", &Plocica::obj).Field("gems", &Plocica::gems).Field("defaultPosition", &Plocica::defaultPosition);
}

void Kutija_Plocica::Describe(ClassInfo<Kutija_Plocica>& info) {
  info.Field("ALL_PLOCICE", &Kutija_Plocica::ALL_PLOCICE).Field("MOVE_SPEED", &Kutija_Plocica::MOVE_SPEED);
}

void Kutija_Plocica::Validate() {
  for (const Plocica& slot : ALL_PLOCICE)
    if (!slot.obj || !slot.defaultPosition) throw ContentError("each slot of the box needs its tile and its place");
}

void Kutija_Plocica::OnStart() {
  // Init keeps the starting arrangement; a Reset before it would empty the slots.
  for (Plocica& slot : ALL_PLOCICE) slot.Init();
}

void Kutija_Plocica::OnFrame() {
  PositionUpdates::Advance(positionUpdates, MOVE_SPEED, PositionUpdates::Arrival::Reached);
}

void Kutija_Plocica::OnDisable() {
  for (const PositionUpdate& record : positionUpdates) record.toBeUpdated->SetPosition(record.toBePosition);
  // Cleared because a list that still held records would keep the controller from acting on
  // presses.
  positionUpdates.clear();
}

Plocica* Kutija_Plocica::GetPlocicaByTransform(const Ref<SceneObject>& tile) {
  const auto found = std::ranges::find(ALL_PLOCICE, tile, &Plocica::obj);
  return found == ALL_PLOCICE.end() ? nullptr : &*found;
}

// Measures to where the tiles are now, not to their slots' places, and sets no limit on the
// distance. The dragged tile's slot has to be ignored, as that tile lies at the drop point itself
// and would win at distance 0.
Plocica* Kutija_Plocica::FindClosestPlocica(Vec3 lastPos, const Plocica* ignore) {
  Plocica* closest = nullptr;
  float nearest = INFINITY;
  for (Plocica& slot : ALL_PLOCICE) {
    if (&slot == ignore) continue;
    const float distance = Distance(slot.obj->Position(), lastPos);
    if (distance < nearest) {
      nearest = distance;
      closest = &slot;
    }
  }
  return closest;
}

void Kutija_Plocica::ChangePlaces(Ref<SceneObject> firstPlocica, Vec3 secondPlocicaPos) {
  Plocica* a = GetPlocicaByTransform(firstPlocica);
  Plocica* b = FindClosestPlocica(secondPlocicaPos, a);
  if (!a || !b || a == b) return;
  // Tile and gems change slots together while defaultPosition stays with the slot, since
  // CombineGems reads the gems by slot. If tile A of slot 0 is dropped by tile B of slot 2, slot 0
  // then holds B and slot 2 holds A, and each tile heads for its new slot's place.
  std::swap(a->obj, b->obj);
  std::swap(a->gems, b->gems);
  positionUpdates.emplace_back(a->obj, a->defaultPosition->Position());
  positionUpdates.emplace_back(b->obj, b->defaultPosition->Position());
}

void Kutija_Plocica::ResetPlocice() {
  for (Plocica& slot : ALL_PLOCICE) {
    slot.Reset();
    // A record is queued even for a tile that was never moved, so presses wait until all of them
    // are worked off.
    positionUpdates.emplace_back(slot.obj, slot.defaultPosition->Position());
  }
}

void KutijaSettings::Describe(ClassInfo<KutijaSettings>& info) {
  info.Field("plocicaR", &KutijaSettings::plocicaR)
      .Field("plocicaL", &KutijaSettings::plocicaL)
      .Field("combineBtn", &KutijaSettings::combineBtn)
      .Field("restartBtn", &KutijaSettings::restartBtn)
      .Field("left", &KutijaSettings::left)
      .Field("right", &KutijaSettings::right)
      .Field("center", &KutijaSettings::center)
      .Field("moveSpeed", &KutijaSettings::moveSpeed);
}

bool KutijaSettings::IsStarted() const { return combineBtn->IsActive() && restartBtn->IsActive(); }

bool KutijaSettings::InCenter() const { return Near(plocicaL, center) && Near(plocicaR, center); }

bool KutijaSettings::IsNormalPosition() const { return Near(plocicaL, left) && Near(plocicaR, right); }

void KutijaRow::Describe(ClassInfo<KutijaRow>& info) { info.Field("gems", &KutijaRow::gems); }

void Kutja_24_3_MG::Describe(ClassInfo<Kutja_24_3_MG>& info) {
  info.Field("settings", &Kutja_24_3_MG::settings).Field("gemRow", &Kutja_24_3_MG::gemRow);
}

void Kutja_24_3_MG::Validate() {
  const KutijaSettings& s = settings;
  if (!s.plocicaL || !s.plocicaR || !s.combineBtn || !s.restartBtn || !s.left || !s.right || !s.center)
    throw ContentError("the box needs its halves, its buttons and their places");
  if (!s.getLeftPlocica() || !s.getRightPlocica()) throw ContentError("each half of the box holds its tiles");
  // The left half sets the loop bounds in CombineGems, so the right half and gemRow must have at
  // least as many rows, and at least as many gems in each of those rows.
  const auto& lefts = s.getLeftPlocica()->ALL_PLOCICE;
  if (s.getRightPlocica()->ALL_PLOCICE.size() < lefts.size() || gemRow.size() < lefts.size())
    throw ContentError("every left row of the box lies over a right row");
  for (std::size_t r = 0; r < lefts.size(); ++r) {
    if (gemRow[r].gems.size() < lefts[r].gems.size() ||
        s.getRightPlocica()->ALL_PLOCICE[r].gems.size() < lefts[r].gems.size())
      throw ContentError("a row of the box has fewer gems than its left tile");
  }
}

void Kutja_24_3_MG::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (!settings.IsStarted() || combine || finished) return;
  if (!settings.getLeftPlocica()->getPositionUpdates().empty() ||
      !settings.getRightPlocica()->getPositionUpdates().empty())
    return;
  const Ref<SceneObject> pressed = hit.Object();
  if (!pressed) return;
  // The object hit is a child of the tile, so a tile is recognised by the name of the hit object's
  // parent.
  if (const Ref<SceneObject> tile = pressed->Parent(); tile && tile->name.find("Plocica") != std::string::npos) {
    HELD_OBJ = tile;
    drag.Begin(tile, position);
  } else if (pressed == settings.combineBtn) {
    CombineGems();
  } else if (pressed == settings.restartBtn) {
    ResetButton();
  }
}

void Kutja_24_3_MG::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (!HELD_OBJ || finished) return;
  drag.Follow(position);
}

void Kutja_24_3_MG::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (!HELD_OBJ || finished) return;
  // A tap lets go of the tile where it lies on its slot, so that a later drag elsewhere does not move it.
  if (isClick) {
    HELD_OBJ = nullptr;
    return;
  }
  if (const Ref<Kutija_Plocica> half = HELD_OBJ->Parent()->Get<Kutija_Plocica>())
    half->ChangePlaces(HELD_OBJ, HELD_OBJ->Position());
  HELD_OBJ = nullptr;
}

void Kutja_24_3_MG::CombineGems() {
  // The combine flag hands the halves to OnFrame, and clearing arrived lets Arrive run once for
  // this press.
  combine = true;
  arrived = false;
  const auto& lefts = settings.getLeftPlocica()->ALL_PLOCICE;
  const auto& rights = settings.getRightPlocica()->ALL_PLOCICE;
  for (std::size_t r = 0; r < lefts.size(); ++r)
    for (std::size_t i = 0; i < lefts[r].gems.size(); ++i) gemRow[r].gems[i] = lefts[r].gems[i] || rights[r].gems[i];
}

void Kutja_24_3_MG::ResetButton() {
  settings.getLeftPlocica()->ResetPlocice();
  settings.getRightPlocica()->ResetPlocice();
}

void Kutja_24_3_MG::Arrive() {
  arrived = true;
  // The halves rest together for two seconds before ReverseCombineGems lets them part, whether or
  // not the test below is passed.
  CallAfter("ReverseCombineGems", kRestSeconds, &Kutja_24_3_MG::ReverseCombineGems);
  Finish(false);
}

void Kutja_24_3_MG::OnFrame() {
  const KutijaSettings& s = settings;
  if (combine) {
    // While the halves rest at the centre, this keeps the test and the timer from being started
    // again on every frame.
    if (arrived) return;
    // A combine pressed while the halves are still by the centre has arrived already.
    if (!s.InCenter()) {
      Steps::MoveTowards(s.plocicaL, s.center->Position(), s.moveSpeed);
      Steps::MoveTowards(s.plocicaR, s.center->Position(), s.moveSpeed);
    }
    if (s.InCenter()) Arrive();
    return;
  }
  if (!s.IsNormalPosition()) {
    Steps::MoveTowards(s.plocicaL, s.left->Position(), s.moveSpeed);
    Steps::MoveTowards(s.plocicaR, s.right->Position(), s.moveSpeed);
  }
}

// An unforced call ends the game only if no flag in gemRow is set; a skip forces the end whatever
// the rows hold.
void Kutja_24_3_MG::Finish(bool forced) {
  if (!forced && std::ranges::any_of(
                     gemRow, [](const KutijaRow& row) { return std::ranges::find(row.gems, true) != row.gems.end(); }))
    return;
  finished = true;
  Log::Info("Minigame finished!");
  Puzzle::Finish(Get<MinigameObject>());
}

void Kutja_24_3_MG::MiniGameSkipped(const std::string& /*miniGameId*/) { Finish(true); }
