// MiniGameInputController: the base of every puzzle. While its object shows, it gets every press, hold, release and
// skip.
#pragma once

#include "engine/core/component.h"
#include "engine/physics/physics.h"

/// Positions are screen pixels. An override calls the base first.
class MiniGameInputController : public Component {
 public:
  static void Describe(ClassInfo<MiniGameInputController>& info);
  void OnEnable() override;
  void OnDisable() override;

  virtual void Pressed(Vec3 /*position*/, RayHit /*hitObject*/) {}
  virtual void Holding(Vec3 /*position*/) {}
  /// Unblocks "press".
  virtual void Released(Vec3 position, bool isClick, RayHit releasedObject);
  /// Every puzzle that shows is told of every skip, whatever the id.
  virtual void MiniGameSkipped(const std::string& miniGameId);

  /// While any named part is busy, the zone cannot be closed. One unblock undoes any number of blocks of a name.
  void BlockAnimation(std::string_view nameOfPart);
  void UnblockAnimation(std::string_view nameOfPart);
  /// A keypad is busy from a press until `delay` seconds after the last release.
  void PressKeypad();
  void ReleaseKeypad(float delay);
  void LateReleaseKeypad();
  /// The routine, with that part busy for as long as it runs: `Run(BusyWith("slide", Moves::ToLocal(...)))`.
  Routine BusyWith(std::string nameOfPart, Routine routine);

  bool isAnimationActive = false;
  /// The busy parts. Hiding or skipping the puzzle clears the flag, but not this list.
  std::vector<std::string> blockingBugs;

 protected:
  /// Sets `actualMiniGameID` and reports "started". With an empty id, neither of the two reports anything.
  void ReportStarted(const std::string& miniGameId);
  void ReportCompleted() const;

  /// The puzzle's name in the analytics; with none it reports nothing.
  std::string actualMiniGameID;
};
