/*
 * Steps a list of pending moves or turns and drops the records that have arrived. Advance picks
 * the step and the arrival test from one Arrival value, while the record's single vector serves as
 * a position or as angles in degrees.
 */
#include "minigames/chapters21_31/chapter24/position_update.h"

#include "minigames/framework/mechanics/steps.h"

namespace {
constexpr float kNear = 0.05f;

Quat TargetRotation(Vec3 degrees) { return RotationOf(degrees); }
}  // namespace

bool PositionUpdate::HasReached() const { return Distance(toBeUpdated->Position(), toBePosition) < 1e-6f; }

bool PositionUpdate::ReturnDistance() const {
  return static_cast<double>(Distance(toBeUpdated->Position(), toBePosition)) < kNear;
}

bool PositionUpdate::HasReachedAngle() const {
  return AngleBetween(toBeUpdated->Rotation(), TargetRotation(toBePosition)) == 0;
}

bool PositionUpdate::StepMove(float unitsPerSecond) const {
  return Steps::MoveTowards(toBeUpdated, toBePosition, unitsPerSecond);
}

bool PositionUpdate::StepTurn(float degreesPerSecond) const {
  return Steps::TurnTowards(toBeUpdated, TargetRotation(toBePosition), degreesPerSecond);
}

namespace PositionUpdates {

// The speed is in degrees per second for Angle and in units per second otherwise. A record dropped
// by Near leaves its piece where the step put it, up to 0.05 short.
void Advance(std::vector<PositionUpdate>& records, float speed, Arrival arrival,
             const std::function<void(const PositionUpdate&)>& arrived) {
  std::vector<PositionUpdate> landed;
  std::erase_if(records, [&](const PositionUpdate& record) {
    // A record whose piece is gone is dropped without a call to arrived.
    if (!record.toBeUpdated) return true;
    const bool lands = arrival == Arrival::Angle ? record.StepTurn(speed) : record.StepMove(speed);
    const bool done = lands || (arrival == Arrival::Reached ? record.HasReached()
                                : arrival == Arrival::Near  ? record.ReturnDistance()
                                                            : record.HasReachedAngle());
    if (done) landed.push_back(record);
    return done;
  });
  // Called after the erase and on copies, so a callback may add new records to the same list.
  if (arrived)
    for (const PositionUpdate& record : landed) arrived(record);
}

}  // namespace PositionUpdates
