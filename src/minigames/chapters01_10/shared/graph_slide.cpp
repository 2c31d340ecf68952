/*
 * Runs sliding puzzles in which a tap on a slot moves its part along a link into the empty slot. A
 * press stores the slot, a click release checks the links, and the frame update carries the part
 * until it arrives; then all parts are compared with their own slots. Where a part lies is read
 * from its position, while the empty slot is kept as a number that every move, shuffle and
 * arrangement must update. One slide runs at a time, guarded by a shared flag. The three derived
 * puzzles add their sounds, animation blocks and endings through hooks.
 */
#include "minigames/chapters01_10/shared/graph_slide.h"

#include <array>

#include "engine/assets/describe.h"
#include "engine/render/renderer.h"
#include "level/zones/zoom_zone_controller.h"
#include "minigames/framework/mechanics/deal.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/minigame_controller.h"
#include "minigames/framework/minigame_object.h"
#include "scene/reactions/reaction_controller.h"
#include "ui/sound/sound_item.h"

namespace {
// Much wider than kArrived, so a part whose slide has ended always counts as lying on its slot.
constexpr float kOnSlot = 0.1f;
constexpr float kArrived = 0.001f;
constexpr int kLift = 2;
constexpr float kSkipShowSeconds = 0.1f;
constexpr float kFoodChainSpeed = 7;
constexpr int kDiscEmptySlot = 8;
constexpr std::array kMoveSounds = {SoundItem::Minigame_7_2_DiskPuzzle_move_piece_01,
                                    SoundItem::Minigame_7_2_DiskPuzzle_move_piece_02,
                                    SoundItem::Minigame_7_2_DiskPuzzle_move_piece_03};

/// A single move leaves two numbers out of place: its part's and the empty slot's.
bool TakesSeveralMoves(const std::vector<int>& slots) {
  // Entry i is the slot of part i, and the last entry is the empty slot. With nine slots, part 3
  // on slot 8 and slot 3 empty gives two misplaced numbers and is refused; three numbers changed
  // in a ring give three and pass. The solved order gives none and is refused too.
  int misplaced = 0;
  for (int part = 0; part < std::ssize(slots); ++part) misplaced += slots[part] != part;
  return misplaced > 2;
}
}  // namespace

REGISTER_CLASS(SlideSlot, Component);
REGISTER_CLASS(PuzzleBlock2_2, SlideSlot);
REGISTER_CLASS(PuzzleBlock5_4, SlideSlot);
REGISTER_CLASS(PuzzleBlock7_2, SlideSlot);
REGISTER_CLASS(GraphSlidePuzzle, MiniGameInputController);
REGISTER_CLASS(PuzzleContoller2_2, GraphSlidePuzzle);
REGISTER_CLASS(FoodChainPuzzleController5_4, GraphSlidePuzzle);
REGISTER_CLASS(PuzzleController7_2, GraphSlidePuzzle);

void SlideSlot::Describe(ClassInfo<SlideSlot>& info) { info.Field("positionIndex", &SlideSlot::positionIndex); }

void GraphSlidePuzzle::PuzzleConnection::Describe(ClassInfo<PuzzleConnection>& info) {
  info.Field("indexA", &PuzzleConnection::indexA).Field("indexB", &PuzzleConnection::indexB);
}

void GraphSlidePuzzle::Describe(ClassInfo<GraphSlidePuzzle>& info) {
  info.Field("speed", &GraphSlidePuzzle::speed)
      .Field("positions", &GraphSlidePuzzle::positions)
      .Field("parts", &GraphSlidePuzzle::parts)
      .Field("connections", &GraphSlidePuzzle::connections)
      .Field("currentEmptyPosition", &GraphSlidePuzzle::currentEmptyPosition);
}

void GraphSlidePuzzle::Validate() {
  // Shuffle and Arrange rely on exactly one slot being left over for the empty place.
  if (parts.size() + 1 != positions.size()) throw ContentError("there must be one part fewer than there are positions");
}

void GraphSlidePuzzle::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  // A press during a slide leaves tempBlock as it was. If that tap is released after the slide has
  // ended, tempBlock still names the slot the part has left, which is now the empty one, and
  // CheckIfMoveOk does nothing.
  if (moveActive) return;
  tempBlock = hitObject.Get<SlideSlot>();
  SlotPressed();
}

void GraphSlidePuzzle::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  MiniGameInputController::Released(position, isClick, releasedObject);
  if (!moveActive && tempBlock && isClick) CheckIfMoveOk();
}

void GraphSlidePuzzle::CheckIfMoveOk() {
  const int clicked = tempBlock->positionIndex;
  if (clicked == currentEmptyPosition) {
    if (logsMoves) Log::Info("klik na prazno");
    return;
  }
  // The loop does not stop at a match. After Replace the empty slot equals the clicked one, so a
  // link listed twice does not start a second move. The log line appears once for each link that
  // does not match, even when another one does.
  for (const PuzzleConnection& connection : connections) {
    if (connection.Joins(clicked, currentEmptyPosition)) {
      Replace(currentEmptyPosition, clicked);
    } else if (logsMoves) {
      Log::Info("no connection");
    }
  }
}

void GraphSlidePuzzle::Replace(int emptySlot, int clickedSlot) {
  if (logsMoves) Log::Info("replace from: {} to {}", emptySlot, clickedSlot);
  // The slots are passed by value, so emptySlot still holds the old number here. With slot 8 empty
  // and a tap on slot 5, slot 5 becomes the empty one and the part lying there heads for slot 8.
  currentEmptyPosition = clickedSlot;
  targetSlot = emptySlot;
  for (int part = 0; part < std::ssize(parts); ++part) {
    // No table says which part is on which slot, so the part is found by its distance from the
    // clicked slot.
    if (!LiesOn(part, clickedSlot)) continue;
    movingPart = part;
    moveActive = true;
    SlideBegan(part);
    // Draws the sliding part above its neighbours. EndSlide takes the same amount off again, so
    // each slide must end there exactly once.
    PictureOf(part)->order += kLift;
    return;
  }
}

void GraphSlidePuzzle::OnFrame() {
  if (!moveActive) return;
  const Ref<SceneObject> part = parts.at(movingPart);
  // The slot's position is read anew in each frame, so the part follows a slot that moves with its
  // zone.
  const Vec3 target = positions.at(targetSlot)->Position();
  // The step is scaled by the frame time: at speed 5, a frame of 0.02 seconds moves the part 0.1
  // units.
  part->SetPosition(MoveTowards(part->Position(), target, speed * Clock::Delta()));
  if (Distance(part->Position(), target) >= kArrived) return;
  EndSlide();
  CheckFinished();
}

// Shared by a slide that arrives and one that Arrange cuts short, so the drawing order and the
// derived puzzle's animation block are given back in both cases.
void GraphSlidePuzzle::EndSlide() {
  moveActive = false;
  PictureOf(movingPart)->order -= kLift;
  SlideEnded(movingPart);
}

void GraphSlidePuzzle::CheckFinished() {
  for (int part = 0; part < std::ssize(parts); ++part) {
    // Only the parts need testing: once each one is on its own slot, the last slot is the one left
    // empty.
    if (!LiesOn(part, part)) return;
  }
  Solved();
}

bool GraphSlidePuzzle::LiesOn(int part, int slot) const {
  return Distance(parts.at(part)->Position(), positions.at(slot)->Position()) <= kOnSlot;
}

Ref<Renderer> GraphSlidePuzzle::PictureOf(int part) const { return parts.at(part)->GetBelow<Renderer>(); }

void GraphSlidePuzzle::Shuffle() {
  // One number is dealt for each slot. The parts take the first ones in turn and the number left
  // over becomes the empty slot, so parts and currentEmptyPosition agree from the start.
  const std::vector<int> slots = Deal(std::ssize(positions), Rng(), TakesSeveralMoves);
  for (size_t part = 0; part < parts.size(); ++part) parts[part]->SetPosition(positions[slots[part]]->Position());
  currentEmptyPosition = slots.back();
}

void GraphSlidePuzzle::Arrange() {
  // Ends the slide first; otherwise OnFrame would go on pulling the part towards its old target
  // after it has been placed.
  if (moveActive) EndSlide();
  for (size_t part = 0; part < parts.size(); ++part) parts[part]->SetPosition(positions[part]->Position());
  // With eight parts this is 8, the index of the last slot. The finish is not checked here; that
  // is left to the caller.
  currentEmptyPosition = std::ssize(parts);
}

// The window.

void PuzzleContoller2_2::OnStart() {
  ReportStarted("window_2_2");
  Shuffle();
}

// Blocks on every press that is taken, even one that hits no slot; Released lifts the block
// whether or not a move began.
void PuzzleContoller2_2::SlotPressed() { BlockAnimation("mouseDown"); }

void PuzzleContoller2_2::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  GraphSlidePuzzle::Released(position, isClick, releasedObject);
  UnblockAnimation("mouseDown");
}

void PuzzleContoller2_2::SlideBegan(int part) {
  // The part's name is the key of the block, and SlideEnded must use the same one to lift it.
  BlockAnimation(parts.at(part)->name);
  PlayMoveSound();
}

void PuzzleContoller2_2::SlideEnded(int part) { UnblockAnimation(parts.at(part)->name); }

void PuzzleContoller2_2::PlayMoveSound() {
  Puzzle::PlaySound(kMoveSounds.at(currentStep));
  // Steps through the three sounds in order: 0, 1, 2, then 0 again.
  currentStep = Wrap(currentStep + 1, kMoveSounds.size());
}

void PuzzleContoller2_2::Solved() {
  Log::Info("GAME FINISHED");
  ReportCompleted();
  Puzzle::Finish();
}

void PuzzleContoller2_2::MiniGameSkipped(const std::string& miniGameId) {
  GraphSlidePuzzle::MiniGameSkipped(miniGameId);
  Run("AutoFinishMiniGame", AutoFinishMiniGame());
}

Routine PuzzleContoller2_2::AutoFinishMiniGame() {
  // The parts are put in place first and shown for a moment. CheckFinished then ends the game by
  // the same path as a played solution.
  Arrange();
  co_await Seconds(kSkipShowSeconds);
  CheckFinished();
}

// The food chain.

FoodChainPuzzleController5_4::FoodChainPuzzleController5_4() { speed = kFoodChainSpeed; }

void FoodChainPuzzleController5_4::OnStart() {
  ReportStarted("chain_5_4");
  Shuffle();
}

void FoodChainPuzzleController5_4::SlotPressed() {
  if (tempBlock) BlockAnimation("mouseDown");
}

void FoodChainPuzzleController5_4::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  GraphSlidePuzzle::Released(position, isClick, releasedObject);
  UnblockAnimation("mouseDown");
}

void FoodChainPuzzleController5_4::SlideBegan(int part) {
  Log::Info("moving {}", part);
  BlockAnimation("move");
  PlaySoundForItem(part);
}

void FoodChainPuzzleController5_4::SlideEnded(int /*part*/) { UnblockAnimation("move"); }

void FoodChainPuzzleController5_4::PlaySoundForItem(int part) const {
  // Each part has an event of its own: part 3 sends "PieceMoved5_4_3".
  Puzzle::Simulate(fmt::format("PieceMoved5_4_{}", part));
}

void FoodChainPuzzleController5_4::Solved() {
  Log::Info("GAME FINISHED");
  MinigameController::instance->Finish(Get<MinigameObject>());
  ReportCompleted();
}

void FoodChainPuzzleController5_4::MiniGameSkipped(const std::string& miniGameId) {
  GraphSlidePuzzle::MiniGameSkipped(miniGameId);
  // Ends the game directly, without Solved, so the parts stay where they lie.
  MinigameController::instance->Finish(Get<MinigameObject>());
}

// The disc.

void PuzzleController7_2::Describe(ClassInfo<PuzzleController7_2>& info) {
  info.Field("missingPart", &PuzzleController7_2::missingPart);
}

void PuzzleController7_2::OnEnable() {
  GraphSlidePuzzle::OnEnable();
  Puzzle::React("minigame opened");
}

// Replaces whatever empty slot content gave. There is no shuffle here, so the parts must already
// leave this slot free.
void PuzzleController7_2::OnStart() { currentEmptyPosition = kDiscEmptySlot; }

void PuzzleController7_2::OnDisable() {
  GraphSlidePuzzle::OnDisable();
  // Leaving an unsolved puzzle raises the exit reaction. The controller is tested first, as the
  // disc may be disabled when there is none.
  if (!isFinished && ReactionController::instance) Puzzle::React("minigame exit");
}

void PuzzleController7_2::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  GraphSlidePuzzle::Released(position, isClick, releasedObject);
  if (!moveActive && tempBlock && !isClick) Log::Error("no click just relese");
}

void PuzzleController7_2::SlideBegan(int /*part*/) { Puzzle::React("minigame piece move"); }

void PuzzleController7_2::Solved() {
  // Set before the zone is closed, so that an OnDisable caused by the closing does not raise
  // "minigame exit".
  isFinished = true;
  missingPart->SetActive(true);
  // Nothing holds the zone open during a slide, so the last one may end while it closes and is no longer current.
  Puzzle::Finish(object->GetAbove<MinigameObject>());
  ZoomZoneController::instance->CloseLastZoomZone(true);
}
