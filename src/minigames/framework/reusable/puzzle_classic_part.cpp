/*
 * Keeps joined pieces in flat groups: each one points straight at the main piece, which lists the
 * others. The group operations go through Members, so calling them on any piece of a group acts on
 * the whole of it.
 */
#include "minigames/framework/reusable/puzzle_classic_part.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
/// In the pieces' own space.
constexpr Rect kTable{-10, -6.5f, 17.5f, 13};
}  // namespace

REGISTER_CLASS(PuzzleClassicPart, Component);

void PuzzleClassicPart::Describe(ClassInfo<PuzzleClassicPart>& info) {
  info.Field("finalLocalPosition", &PuzzleClassicPart::finalLocalPosition);
}

void PuzzleClassicPart::SetupPiece(int rotateOnClickAngle) {
  stepAngle = rotateOnClickAngle;
  if (stepAngle == 0) return;
  // A step of -90 turns the other way but still makes 4 steps, hence the absolute value.
  stepCount = std::abs(360 / stepAngle);
  currentRotationStep = Wrap(static_cast<int>(object->LocalAngle() / stepAngle), stepCount);
}

std::vector<Ref<PuzzleClassicPart>> PuzzleClassicPart::Members() {
  std::vector<Ref<PuzzleClassicPart>> members = MainPiece()->connectedParts;
  members.insert(members.begin(), MainPiece());
  return members;
}

void PuzzleClassicPart::MoveBy(Vec3 movement) {
  // Only the main piece is tested, so other members may reach past the edge.
  if (kTable.Contains(MainPiece()->object->LocalPosition() + movement)) MoveByConnect(movement);
}

void PuzzleClassicPart::MoveByConnect(Vec3 movement) {
  for (const auto member : Members()) member->object->SetPosition(member->object->Position() + movement);
}

void PuzzleClassicPart::MoveByLocalPositon(Vec3 movement) {
  for (const auto member : Members()) member->object->SetLocalPosition(member->object->LocalPosition() + movement);
}

void PuzzleClassicPart::Rotate() {
  const auto members = Members();
  const int step = Wrap(MainPiece()->currentRotationStep + 1, stepCount);
  Vec2 centre{0};
  // The middle is the average of the positions: pieces at x = 0 and x = 2 turn round x = 1. Depth
  // is left out and put back unchanged below.
  for (const auto member : members) centre += Vec2(member->object->Position()) / static_cast<float>(members.size());
  for (const auto member : members) {
    const Vec3 place = member->object->Position();
    member->object->SetPosition(WithZ(centre + Rotated(Vec2(place) - centre, stepAngle), place.z));
    member->object->Turn(stepAngle);
    member->currentRotationStep = step;
  }
}

void PuzzleClassicPart::ConnectWithNewPart(Ref<PuzzleClassicPart> newPart, Vec3 moveToPosition) {
  if (MainPiece() == newPart) return;
  // Must come before the links change: afterwards Members would return the group of `newPart` and
  // move that instead.
  MoveByConnect(moveToPosition);
  // Members returns a copy, so clearing the lists does not disturb the loop. `newPart` must be a
  // main piece itself, or the groups would no longer be flat.
  for (const auto member : Members()) {
    member->connectedParts.clear();
    member->mainPart = newPart;
    newPart->connectedParts.push_back(member);
  }
}

void PuzzleClassicPart::SetSpriteOrder(int order) {
  for (const auto member : Members()) Puzzle::SetOrder(member->object, order);
}
