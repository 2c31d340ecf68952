/*
 * Runs a puzzle on two levels: each table gathers tapped gems into an ordered chain and compares
 * it with its pattern, and a parent controller moves the three tables between the sides and the
 * middle. The parent's list is kept in the order left, middle, right, and a table consults it to
 * accept gems only while it is the middle one. A finished table tells the parent, which completes
 * the game once all three are done. Switching also blocks input and the closing of the zoom zone
 * until the movement ends or the controller is disabled.
 */
#include "minigames/chapters11_20/chapter12/diamonds.h"

#include "engine/assets/describe.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite.h"
#include "level/zones/zoom_zone_controller.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
/// Two gems of one half are joined only this near.
constexpr float kHalfReach = 1.8f;
/// How far a table that leaves its side goes out before it comes to the middle.
constexpr float kOut = 5;
// Each table uses three orders in a row: its own sprite, its other sprites, then its lines. That
// gives 1 to 3, 4 to 6 and 7 to 9, so steps of three keep the tables from mixing.
constexpr int kFront = 7, kBetween = 4, kBack = 1;
constexpr const char* kSwitching = "ChangeTables";

void BlockZoneClosing(bool blocked) {
  if (ZoomZoneController::instance) ZoomZoneController::instance->BlockClosingZoomZone(blocked);
}
}  // namespace

REGISTER_CLASS(DiamondPiece_12_5, Component);
REGISTER_CLASS(DiamondRotateTable_12_5, Component);
REGISTER_CLASS(DiamondTable_12_5, MiniGameInputController);
REGISTER_CLASS(DiamondTablesController_12_5, MiniGameInputController);

void DiamondPiece_12_5::Describe(ClassInfo<DiamondPiece_12_5>& info) {
  info.Field("left", &DiamondPiece_12_5::left).Field("diamondColor", &DiamondPiece_12_5::diamondColor);
}

void DiamondPiece_12_5::OnStart() { look = Get<Sprite>(); }

void DiamondPiece_12_5::SetLinked(bool linked) { Get<Sprite>()->SetEnabled(linked); }

void DiamondRotateTable_12_5::Describe(ClassInfo<DiamondRotateTable_12_5>& info) {
  info.Field("left", &DiamondRotateTable_12_5::left);
}

void DiamondTable_12_5::Describe(ClassInfo<DiamondTable_12_5>& info) {
  info.Field("diamondsColor", &DiamondTable_12_5::diamondsColor)
      .Field("lineMaterial", &DiamondTable_12_5::lineMaterial)
      .Field("finalPattern", &DiamondTable_12_5::finalPattern)
      .Field("lineHolder", &DiamondTable_12_5::lineHolder)
      .Field("linePrefab", &DiamondTable_12_5::linePrefab)
      .Field("solutionHolder", &DiamondTable_12_5::solutionHolder);
}

void DiamondTable_12_5::Validate() {
  if (finalPattern.empty()) throw ContentError("a table has a solution");
  if (!linePrefab) throw ContentError("a table has a line to join its gems");
}

void DiamondTable_12_5::OnStart() {
  tableSprite = Get<Sprite>();
  // Hidden renderers are gathered too, so they have the right order when they appear. Lines made
  // later are not in this list, and SetSpriteOrder looks them up afresh.
  sprites = object->GetAllBelow<Renderer>(Hidden::Include);
}

int DiamondTable_12_5::GetSpriteOrder() const { return tableSprite ? tableSprite->order : 0; }

// Null for a table with no parent or with a parent that has no controller; callers check for it,
// so such a table can be played alone.
Ref<DiamondTablesController_12_5> DiamondTable_12_5::Tables() const {
  return object->Parent() ? object->Parent()->Get<DiamondTablesController_12_5>() : nullptr;
}

void DiamondTable_12_5::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished) return;
  tempDiamondPiece = hit.Get<DiamondPiece_12_5>();
  if (!tempDiamondPiece) return;
  BlockAnimation("pressDiamond");
  const auto tables = Tables();
  // Only gems of its colour, and only on the table in the middle.
  if (tempDiamondPiece->diamondColor != diamondsColor || (tables && tables->Slots().at(1) != this)) {
    // Released lifts the block only if a gem is still kept, so a refused gem must have it lifted
    // here.
    UnblockAnimation("pressDiamond");
    tempDiamondPiece = nullptr;
  }
}

void DiamondTable_12_5::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished) return;
  if (tempDiamondPiece) UnblockAnimation("pressDiamond");
  const Ref<DiamondPiece_12_5> gem = std::exchange(tempDiamondPiece, nullptr);
  if (!gem || !isClick) return;
  // Tapping a gem that is already linked clears the whole chain, not just that gem.
  if (std::ranges::find(patternList, gem) != patternList.end()) return ClearPattern();
  if (!patternList.empty()) {
    const Ref<DiamondPiece_12_5> last = patternList.back();
    // Gems of different halves may be joined at any distance. With Fit at 1, two gems 2.0 apart
    // are refused in one half and joined across the halves. A refusal leaves the chain as it was.
    if (gem->left == last->left &&
        Distance2D(gem->object->Position(), last->object->Position()) > kHalfReach * Puzzle::Fit())
      return;
    // The first gem draws no line, so a chain of four gems has three lines.
    const Ref<SceneObject> line = linePrefab.Instantiate(lineHolder);
    line->layer = lineHolder->layer;
    line->SetPosition(lineHolder->Position());
    line->SetLocalAngles(Vec3(0));
    const Ref<LineRenderer> drawn = line->Get<LineRenderer>();
    drawn->points = {Vec3(Vec2(last->object->LocalPosition()), 0), Vec3(Vec2(gem->object->LocalPosition()), 0)};
    // Drawn with the table, in the open close-up's layer.
    if (tableSprite) drawn->sortingLayer = tableSprite->sortingLayer;
    line->SetActive(true);
    if (lineMaterial) drawn->material = lineMaterial;
    Puzzle::React("GemLink");
  }
  gem->SetLinked(true);
  patternList.push_back(gem);
  Puzzle::React("GemPress");
  CheckFinish();
}

void DiamondTable_12_5::ClearPattern() {
  for (const auto& gem : patternList) gem->SetLinked(false);
  patternList.clear();
  // Counting down keeps the remaining indices valid if a destroyed child leaves the list at once;
  // hiding it first takes it out of sight even if it leaves later.
  for (int i = lineHolder->ChildCount() - 1; i >= 0; --i) {
    lineHolder->Child(i)->SetActive(false);
    lineHolder->Child(i)->Destroy();
  }
}

void DiamondTable_12_5::CheckFinish() {
  const size_t n = patternList.size();
  // Only a chain of the full length is judged. A wrong one stays on the table, and adding more
  // gems cannot make it match, so it has to be cleared first.
  if (n != finalPattern.size()) return;
  for (size_t i = 0; i < n; ++i) {
    // The chain may be drawn from either end: for the pattern A, B, C, the chain C, B, A passes,
    // since A is found at the last index.
    if (patternList[i] != finalPattern[i] && patternList[n - 1 - i] != finalPattern[i]) return;
  }
  // Set before the parent is told, because the parent asks every table, this one included.
  finished = true;
  if (const auto tables = Tables()) tables->CheckFinish();
}

void DiamondTable_12_5::SetSpriteOrder(int index) {
  for (const auto& sprite : sprites) sprite->order = index + 1;
  // Set after the loop, so the table keeps the lowest order even if its own sprite is among those
  // gathered. The lines below likewise get the final word on their order.
  if (tableSprite) tableSprite->order = index;
  for (const Ref<SceneObject> holder : {lineHolder, solutionHolder}) {
    if (!holder) continue;
    for (const auto& line : holder->GetAllBelow<LineRenderer>(Hidden::Include)) line->order = index + 2;
  }
}

void DiamondTablesController_12_5::Describe(ClassInfo<DiamondTablesController_12_5>& info) {
  info.Field("tables", &DiamondTablesController_12_5::tables).Field("time", &DiamondTablesController_12_5::time);
}

void DiamondTablesController_12_5::Validate() {
  // The index is the side: 0 left, 1 middle, 2 right. The buttons and the check for the middle
  // table rely on it.
  if (tables.size() != 3) throw ContentError("there are three tables: left, middle and right");
}

void DiamondTablesController_12_5::OnStart() { ReportStarted("diamonds_12_5"); }

void DiamondTablesController_12_5::OnDisable() {
  MiniGameInputController::OnDisable();
  // A switch stopped halfway never reaches its own last lines, so its two blocks are lifted here.
  if (!tempCor) return;
  tempCor.Stop();
  tempCor = {};
  UnblockAnimation(kSwitching);
  BlockZoneClosing(false);
}

void DiamondTablesController_12_5::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished) return;
  tempDiamondRotateTable = hit.Get<DiamondRotateTable_12_5>();
  if (tempDiamondRotateTable) BlockAnimation("press");
}

void DiamondTablesController_12_5::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished) return;
  if (tempDiamondRotateTable) UnblockAnimation("press");
  const Ref<DiamondRotateTable_12_5> button = std::exchange(tempDiamondRotateTable, nullptr);
  // A running switch refuses another, so no table is moved by two routines at once.
  if (!button || !isClick || tempCor) return;
  const Ref<DiamondTable_12_5> one = button->left ? tables[0] : tables[2];
  tempCor = Run(ChangeTables(one, tables[1], button->left));
}

Routine DiamondTablesController_12_5::ChangeTables(Ref<DiamondTable_12_5> one, Ref<DiamondTable_12_5> two, bool left) {
  BlockAnimation(kSwitching);
  Puzzle::React("TableSwitch");
  BlockZoneClosing(true);
  // The list changes before anything moves. From A, B, C the left button gives B, A, C, and the
  // third table keeps its place.
  tables[left ? 0 : 2] = two;
  tables[1] = one;
  lerpValue = 0;
  const Vec3 a = one->object->LocalPosition();
  // The incoming table goes from its side a out to b, then to the middle c. With a at x -3 and c
  // at 0, b is -8: it moves out while the other takes its side, and the orders change between the
  // two legs, so it comes in on top. The whole switch lasts twice the set time.
  const Vec3 b = a + Vec3(left ? -kOut : kOut, 0, 0);
  const Vec3 c = WithZ(Vec2(two->object->LocalPosition()), 0);
  const auto place = [](Ref<DiamondTable_12_5> table, Vec3 at) { table->object->SetLocalPosition(WithZ(Vec2(at), 0)); };
  co_await Timed(time, [&](float t) {
    place(one, Lerp(a, b, t));
    place(two, Lerp(c, a, t));
  });
  one->SetSpriteOrder(kFront);
  two->SetSpriteOrder(kBetween);
  for (const auto& table : tables) {
    if (table != one && table != two) table->SetSpriteOrder(kBack);
  }
  co_await Timed(time, [&](float t) { place(one, Lerp(b, c, t)); });
  // Cleared so that the next button press is accepted and OnDisable does not treat the switch as
  // still running.
  tempCor = {};
  UnblockAnimation(kSwitching);
  BlockZoneClosing(false);
}

void DiamondTablesController_12_5::CheckFinish() {
  // Tables may be finished in any order, and this returns early until the last one is done.
  if (!std::ranges::all_of(tables, [](const auto& table) { return table->isFinished(); })) return;
  ReportCompleted();
  Finish();
}

void DiamondTablesController_12_5::Finish() {
  Log::Info("<color=green> Minigame finished </color>");
  // Reached by a win and by a skip alike; from here on the table buttons do nothing.
  finished = true;
  Puzzle::Finish();
}

void DiamondTablesController_12_5::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  for (const auto& table : tables) {
    // The solution holder is optional, the line holder is not. The player's own lines are hidden
    // so that they do not lie across the solution.
    if (table->solutionHolder) table->solutionHolder->SetActive(true);
    table->lineHolder->SetActive(false);
  }
  Finish();
}
