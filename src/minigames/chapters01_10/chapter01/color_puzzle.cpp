/*
 * Runs a board of pipe tiles that lead paint from sources to jars. A drag swaps tiles and a tap
 * turns one; when a slide or an animated turn ends, or a dragged tile is dropped, CheckColors
 * follows the pipe ends from every source. A way that reaches a jar still lacking that paint is
 * drawn pipe by pipe, and the paint counts as poured when the drawing ends. Poured paint is kept,
 * so the tiles may lie differently for each paint. Tiles call the board through its static
 * instance and block the zone by name while they move.
 */
#include "minigames/chapters01_10/chapter01/color_puzzle.h"

#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/render/sprite.h"
#include "minigames/chapters01_10/chapter01/pipe_lines.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr float kSlideSpeed = 15;
// This limit and the next are squared distances: a slide ends within 0.01 of its target, and a
// held tile pushes another once their centres are closer than about 0.71.
constexpr float kArrivedSquared = 0.0001f;
constexpr float kPushSquared = 0.5f;
constexpr float kMouthReach = 0.2f;
constexpr float kQuarterTurn = 90;
constexpr float kTurnSeconds = 0.5f;
constexpr float kUnblockSeconds = 1;
constexpr float kFirstCheckSeconds = 0.2f;
constexpr float kLockSeconds = 1;
constexpr float kAdmireSeconds = 3;
constexpr int kTurnSounds = 3, kTurnSoundShare = 33, kTurnSoundDraw = 100;
constexpr std::string_view kDrawing = "AnimatePath";

enum Paint { kYellow, kBlue, kRed, kPaintCount };
/// For the green, the orange and the purple jar.
constexpr Paint kRecipes[][2] = {{kYellow, kBlue}, {kYellow, kRed}, {kBlue, kRed}};
constexpr int kMixedLook = 2;
}  // namespace

REGISTER_CLASS(PuzzleBlock1_2, Component);
REGISTER_CLASS(ColorPuzzle1_2, MiniGameInputController);

PuzzleBlock1_2::Rotation PuzzleBlock1_2::NextRotation(Rotation rotation) {
  switch (rotation) {
    case Rotation::Up:
      return Rotation::Right;
    case Rotation::Right:
      return Rotation::Down;
    case Rotation::Down:
      return Rotation::Left;
    case Rotation::Left:
      return Rotation::Up;
  }
  return rotation;
}

Quat PuzzleBlock1_2::RotationToSet(Rotation /*rotation*/) { return RotationOf(Vec3(0)); }

void PuzzleBlock1_2::MoveToPosition(Vec3 position) {
  Puzzle::Simulate("move1");
  targetPosition = position;
  isMoving = true;
  Block(SlideName());
}

void PuzzleBlock1_2::OnFrame() {
  if (!isMoving) return;
  object->SetPosition(MoveTowards(object->Position(), targetPosition, kSlideSpeed * Clock::Delta()));
  if (SquaredLength(object->Position() - targetPosition) >= kArrivedSquared) return;
  // Exactly, or a place would drift a little with every tile that takes it.
  object->SetPosition(targetPosition);
  isMoving = false;
  ColorPuzzle1_2::instance->CheckColors();
  Run(SlideName(), LateUnblock(SlideName()));
}

void PuzzleBlock1_2::AnimateRotation() {
  if (isRotating) return;
  Block(object->name);
  const int draw = Rng().Range(0, kTurnSoundDraw);
  Log::Info("AnimateRotation: {}", draw);
  // A draw of 0 to 32 gives the first sound, 33 to 65 the second and anything above the third; 99
  // would come to a fourth, so the result is capped.
  Puzzle::Simulate(fmt::format("rotate{}", std::min(draw / kTurnSoundShare + 1, kTurnSounds)));
  Lift(1);
  isRotating = true;
  // This runs ahead of the tile's own transform, which turns in AnimationFinish. Until then the
  // pipes keep their old places, and a check made meanwhile still follows those.
  current = NextRotation(current);
  Get<Animator>()->SetTrigger("Rotate");
  Run(AnimationFinish());
}

Routine PuzzleBlock1_2::AnimationFinish() {
  co_await Seconds(kTurnSeconds);
  // The tile takes over the turn that its face has shown.
  object->Turn(-kQuarterTurn);
  Get<Animator>()->SetTrigger("Rest");
  Lift(-1);
  isRotating = false;
  ColorPuzzle1_2::instance->CheckColors();
  Run(object->name, LateUnblock(object->name));
}

void PuzzleBlock1_2::RotateBlock() {
  object->Turn(kQuarterTurn);
  current = NextRotation(current);
}

void PuzzleBlock1_2::Lift(int steps) { object->GetBelow<Sprite>()->order += steps; }

void PuzzleBlock1_2::Block(const std::string& nameOfBlock) {
  // The last move's unblock must not free the zone in the middle of this one.
  StopRoutine(nameOfBlock);
  ColorPuzzle1_2::instance->BlockAnimation(nameOfBlock);
}

// It runs under the name it will unblock, so Block can cancel it if the same move starts again
// within the second. A tile "a" uses "a" for turns and "amove" for slides, so neither releases the
// other. The name is taken by value because the caller's string may be a temporary that is gone
// before the wait ends.
Routine PuzzleBlock1_2::LateUnblock(std::string nameOfBlock) {
  co_await Seconds(kUnblockSeconds);
  ColorPuzzle1_2::instance->UnblockAnimation(nameOfBlock);
}

void ColorPuzzle1_2::Describe(ClassInfo<ColorPuzzle1_2>& info) {
  info.Field("blocks", &ColorPuzzle1_2::blocks)
      .Field("animateRotation", &ColorPuzzle1_2::animateRotation)
      .Field("gradients", &ColorPuzzle1_2::gradients)
      .Field("inputs", &ColorPuzzle1_2::inputs)
      .Field("outputs", &ColorPuzzle1_2::outputs)
      .Field("endColorsGreen", &ColorPuzzle1_2::endColorsGreen)
      .Field("endColorsOrange", &ColorPuzzle1_2::endColorsOrange)
      .Field("endColorsPurple", &ColorPuzzle1_2::endColorsPurple);
}

void ColorPuzzle1_2::Validate() {
  // PathFound halves the index of a source or mouth to get its paint or jar, so these sizes keep
  // both within their tables.
  if (gradients.size() != kPaintCount || inputs.size() != 2 * kPaintCount || outputs.size() != 2 * kJarCount) {
    throw ContentError("it takes three gradients, six inputs and six outputs");
  }
}

void ColorPuzzle1_2::OnStart() {
  ReportStarted("color_lines_1_2");
  CallAfter("GetConnections", kFirstCheckSeconds, &ColorPuzzle1_2::GetConnections);
}

void ColorPuzzle1_2::GetConnections() {
  for (const auto block : blocks) {
    // Until this has run, no pipe is known and a check can follow none. Hidden pipes are collected
    // too.
    for (const auto pipe : block->object->GetAllBelow<Connection1_2>(Hidden::Include)) connections.push_back(pipe);
  }
  CheckColors();
}

Ref<PuzzleBlock1_2> ColorPuzzle1_2::RaycastInteractable(Vec3 pos) const {
  return Physics::HitAt(Puzzle::ToWorld(pos)).Get<PuzzleBlock1_2>();
}

void ColorPuzzle1_2::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  // Once Celebrate has locked the board, a press finishes the game without waiting out the
  // remaining seconds.
  if (!interactionEnabled) return MiniGameFinished();
  DisableLines();
  // A sliding tile is between places, and so has none to give.
  if (tempBlock.Take(hitObject) && tempBlock->isMoving) tempBlock.LetGo();
  if (!tempBlock) return;
  BlockAnimation("mouseDown");
  drag.Begin(tempBlock->object, position);
  // The free place starts as the one the held tile came from; HoldingDown moves it on with every
  // push.
  blockNewPosition = drag.Origin();
  tempBlock->Lift(1);
}

void ColorPuzzle1_2::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (interactionEnabled && tempBlock) HoldingDown(position);
}

void ColorPuzzle1_2::HoldingDown(Vec3 position) {
  drag.Follow(position);
  for (const auto other : blocks) {
    // A sliding tile is left alone, since its position is not yet a place that another tile could
    // take.
    if (other->object == tempBlock->object || other->isMoving) continue;
    const Vec3 place = other->object->Position();
    if (SquaredLength(place - tempBlock->object->Position()) >= kPushSquared) continue;
    // The covered tile goes to the free place and leaves its own as the next one. With the held
    // tile taken from A, covering the tile at B sends that to A and frees B; covering the one at C
    // then sends that to B and frees C, where the held tile will land.
    other->MoveToPosition(std::exchange(blockNewPosition, place));
    DisableLines();
  }
}

void ColorPuzzle1_2::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  MiniGameInputController::Released(position, isClick, releasedObject);
  if (const auto tile = tempBlock.LetGo()) {
    tile->Lift(-1);
    // The tile must be in its place before the check below, which compares world positions. If a
    // pushed tile is still sliding, its arrival brings another check.
    tile->object->SetPosition(blockNewPosition);
    if (!isClick) {
      CheckColors();
    } else if (animateRotation) {
      tile->AnimateRotation();
    } else {
      tile->RotateBlock();
    }
  }
  UnblockAnimation("mouseDown");
}

void ColorPuzzle1_2::CheckColors() {
  Log::Info("CheckColors");
  colorConnections.clear();
  for (int source = 0; source < std::ssize(inputs); ++source) {
    // The new path has to exist first, because CheckPosition adds pipes to the last one in the
    // list.
    colorConnections.emplace_back();
    CheckPosition(inputs[source]->Position(), source);
  }
}

// Follows the paint from one pipe end to the next by recursion. Mouths are tested before pipes, so
// a branch stops at the jar it reaches. Pipes stay in the path when their branch leads nowhere,
// which also keeps them from being entered twice for the same source.
void ColorPuzzle1_2::CheckPosition(Vec3 position, int startingInput) {
  for (int mouth = 0; mouth < std::ssize(outputs); ++mouth) {
    if (Distance(position, outputs[mouth]->Position()) < kMouthReach) return PathFound(startingInput, mouth);
  }
  Path& path = colorConnections.back();
  for (const auto pipe : connections) {
    // A tile that is dragged over others can close a loop.
    if (std::ranges::find(path, pipe) != path.end()) continue;
    if (Vec3 otherEnd; pipe->IsConnectionClose(position, otherEnd)) {
      path.push_back(pipe);
      CheckPosition(otherEnd, startingInput);
    }
  }
}

void ColorPuzzle1_2::PathFound(int startIndex, int endIndex) {
  // Sources and mouths come in pairs. Source 3 is paint 1, blue, and mouth 4 is jar 2, purple;
  // blue is the first half of that recipe, so half 0 is drawn unless it has been poured already.
  const int paint = startIndex / 2, jar = endIndex / 2;
  for (const int half : {0, 1}) {
    if (kRecipes[jar][half] != paint || poured.at(jar)[half]) continue;
    Run(kDrawing, AnimatePath(gradients.at(paint), colorConnections.back(), {jar, half}));
  }
}

// The path is a copy, since CheckColors clears colorConnections while this routine may still be
// waiting between two pipes.
Routine ColorPuzzle1_2::AnimatePath(Gradient gradient, Path path, Colormap paint) {
  if (!path.empty()) Puzzle::Simulate("drawLine1");
  for (const auto pipe : path) {
    pipe->AnimateLine(gradient);
    co_await Until([&] { return pipe->getAnimateLineFinished(); });
  }
  if (!path.empty()) Puzzle::Simulate("drawLine1");
  SetBottomJarColor(paint);
}

void ColorPuzzle1_2::DisableLines() {
  // Every pipe: a later check may have dropped one from its path while its line still shows.
  for (const auto pipe : connections) pipe->DisableLine();
  // A drawing stopped here pours nothing, as the jar is filled only after the last pipe.
  StopRoutine(kDrawing);
}

void ColorPuzzle1_2::SetBottomJarColor(Colormap paint) {
  // Two ways can bring the same paint to one jar. Leaving a mixed jar alone also means that the
  // completion below is reached just once, with the last missing paint.
  if (IsMixed(paint.jar)) return;
  poured.at(paint.jar).at(paint.half) = true;
  const std::array looks = {&endColorsGreen, &endColorsOrange, &endColorsPurple};
  Puzzle::ShowOnly(*looks.at(paint.jar), IsMixed(paint.jar) ? kMixedLook : paint.half);
  if (IsMixed(kGreen) && IsMixed(kOrange) && IsMixed(kPurple)) MiniGameConditionFullfilled();
}

void ColorPuzzle1_2::MiniGameConditionFullfilled() {
  ReportCompleted();
  Run(Celebrate());
}

Routine ColorPuzzle1_2::Celebrate() {
  // Closing the zone now would end this routine, and the finish with it.
  BlockAnimation("finish");
  // The tiles still respond during this first second. After it the board is locked, and the mix
  // stays on show for three more.
  co_await Seconds(kLockSeconds);
  interactionEnabled = false;
  co_await Seconds(kAdmireSeconds);
  UnblockAnimation("finish");
  MiniGameFinished();
}

void ColorPuzzle1_2::MiniGameFinished() const { Puzzle::Finish(); }

void ColorPuzzle1_2::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Puzzle::Finish();
}
