/*
 * Moves strings of pearls over a fixed board of cells. The cells themselves stay put: a cell's
 * enabled sprite says that it is occupied, and each string is an ordered list of cells, so a pull
 * changes both together. A press picks the string and the end to favour, holding advances it by at
 * most one cell per call, and after each step the lines are redrawn and the goal cells tested.
 * Winning and skipping share the same closing step.
 */
#include "minigames/chapters11_20/chapter12/pearls.h"

#include "engine/assets/describe.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
/// How near the finger must come to a free cell, and that cell to the end of the string, in world units.
constexpr float kFingerReach = 0.5f;
// Stands in for a list of neighbours: a cell counts as next to an end if it lies nearer than this.
constexpr float kEndReach = 1.2f;
// Indices into kuglice, which is why Validate asks for at least five cells.
constexpr int kTargets[] = {2, 3, 4};
}  // namespace

REGISTER_CLASS(Kuglica_12_3, MiniGameInputController);
REGISTER_CLASS(KugliceController_12_3, MiniGameInputController);

void Kuglica_12_3::Describe(ClassInfo<Kuglica_12_3>&) {}

Ref<Sprite> Kuglica_12_3::Look() const { return Get<Sprite>(); }

bool Kuglica_12_3::HasPearl() const { return Look()->IsEnabled(); }

void KugliceController_12_3::ZmijaListe::Describe(ClassInfo<ZmijaListe>& info) {
  info.Field("kugliceZmija", &ZmijaListe::kugliceZmija);
}

void KugliceController_12_3::KugliceLines::Describe(ClassInfo<KugliceLines>& info) {
  info.Field("lines", &KugliceLines::lines);
}

void KugliceController_12_3::Describe(ClassInfo<KugliceController_12_3>& info) {
  info.Field("goodSprite", &KugliceController_12_3::goodSprite)
      .Field("skipObj", &KugliceController_12_3::skipObj)
      .Field("kuglice", &KugliceController_12_3::kuglice)
      .Field("allKugliceConnections", &KugliceController_12_3::allKugliceConnections)
      .Field("kugliceLines", &KugliceController_12_3::kugliceLines)
      .Field("pivotOffset", &KugliceController_12_3::pivotOffset);
}

// The later code leans on these checks without testing again: front() and back() need a string
// that is not empty, and RefreshLines indexes the lines by pearl. Four pearls need three lines.
void KugliceController_12_3::Validate() {
  if (kuglice.size() < 5) throw ContentError("the board has at least five cells: 2, 3 and 4 are the goal");
  if (kugliceLines.size() != allKugliceConnections.size()) throw ContentError("each string has its lines");
  for (size_t k = 0; k < kugliceLines.size(); ++k) {
    if (allKugliceConnections[k].kugliceZmija.empty()) throw ContentError("a string has at least one pearl");
    if (kugliceLines[k].lines.size() + 1 != allKugliceConnections[k].kugliceZmija.size())
      throw ContentError("a string of n pearls has n - 1 lines");
  }
}

void KugliceController_12_3::OnStart() { ReportStarted("pearls_12_3"); }

void KugliceController_12_3::OnEnable() {
  MiniGameInputController::OnEnable();
  RefreshLines();
}

void KugliceController_12_3::RefreshLines() {
  for (size_t k = 0; k < kugliceLines.size(); ++k) {
    const auto& pearls = allKugliceConnections[k].kugliceZmija;
    for (size_t j = 0; j + 1 < pearls.size(); ++j) {
      kugliceLines[k].lines[j]->points = {pearls[j]->object->LocalPosition() + pivotOffset,
                                          pearls[j + 1]->object->LocalPosition() + pivotOffset};
    }
  }
}

// The pointer leads into allKugliceConnections, so that vector must not grow or shrink while a
// string is held.
KugliceController_12_3::ZmijaListe* KugliceController_12_3::GetCurrentZmijaList(Ref<Kuglica_12_3> kuglica) {
  for (ZmijaListe& string : allKugliceConnections)
    if (std::ranges::find(string.kugliceZmija, kuglica) != string.kugliceZmija.end()) return &string;
  return nullptr;
}

void KugliceController_12_3::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished) return;
  tempKuglica = hit.Get<Kuglica_12_3>();
  if (!tempKuglica) return;
  BlockAnimation("press");
  currentZmijaList = tempKuglica->HasPearl() ? GetCurrentZmijaList(tempKuglica) : nullptr;
  // A free cell, or a pearl on no string, takes nothing.
  if (!currentZmijaList) {
    tempKuglica = nullptr;
    return;
  }
  const Vec3 pressed = tempKuglica->object->Position();
  // Holds for the whole drag. On a tie, as with a string of one pearl, the back end is favoured.
  firstClosed = Distance2D(currentZmijaList->kugliceZmija.front()->object->Position(), pressed) <
                Distance2D(currentZmijaList->kugliceZmija.back()->object->Position(), pressed);
}

void KugliceController_12_3::Holding(Vec3 position) {
  if (!tempKuglica || finished || !currentZmijaList) return;
  const Vec3 finger = Puzzle::ToWorld(position);
  auto& pearls = currentZmijaList->kugliceZmija;
  const auto near = [](Ref<Kuglica_12_3> cell, Ref<Kuglica_12_3> end) {
    return Distance2D(cell->object->Position(), end->object->Position()) < kEndReach;
  };
  // The favoured end is tried first and the other one after it, so a free cell within reach of
  // both ends goes to the favoured end. A cell near neither is passed over, so a finger that runs
  // ahead moves nothing until it is back by an end.
  for (const Ref<Kuglica_12_3> cell : kuglice) {
    if (cell->HasPearl() || Distance2D(cell->object->Position(), finger) >= kFingerReach) continue;
    const Ref<Kuglica_12_3> first = pearls.front(), last = pearls.back();
    bool front;
    if (firstClosed && near(cell, first))
      front = true;
    else if (near(cell, last))
      front = false;
    else if (!firstClosed && near(cell, first))
      front = true;
    else
      continue;
    if (front) {
      // The new pearl copies the end it joins, while the pearl at the far end goes out. The first
      // and last cells were copied beforehand because the list changes here.
      cell->Look()->image = first->Look()->image;
      last->Look()->SetEnabled(false);
      pearls.pop_back();
      pearls.insert(pearls.begin(), cell);
    } else {
      cell->Look()->image = last->Look()->image;
      first->Look()->SetEnabled(false);
      pearls.erase(pearls.begin());
      pearls.push_back(cell);
    }
    // Must come before CheckFinish, which reads the sprite to see whether a goal cell is filled.
    cell->Look()->SetEnabled(true);
    CheckFinish();
    return;
  }
}

void KugliceController_12_3::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (tempKuglica) UnblockAnimation("press");
}

// Run after a step, not as a mere query, since it also plays the reaction and redraws the lines.
// Which string the goal pearls belong to does not matter, just their image.
void KugliceController_12_3::CheckFinish() {
  Puzzle::React("KuglicaMove");
  RefreshLines();
  for (const int target : kTargets) {
    const Ref<Kuglica_12_3> cell = kuglice[target];
    if (!cell->HasPearl() || !(cell->Look()->image == goodSprite)) return;
  }
  Finish();
  ReportCompleted();
}

// Leaves ReportCompleted to CheckFinish, so a skip that comes through here does not call it.
void KugliceController_12_3::Finish() {
  Log::Info("<color=green>FINISHED!</color>");
  Puzzle::Finish();
  finished = true;
}

void KugliceController_12_3::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  skipObj->SetActive(true);
  Finish();
  // The board is not rearranged into a solution: skipObj is shown and the controller's object
  // switched off, last of all.
  object->SetActive(false);
}
