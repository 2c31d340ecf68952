/*
 * Lets the player drag endless picture strips sideways until three marks are in place. The
 * controller turns finger movement into offsets for the held strip, and `MoveBy` passes them on,
 * scaled, to the strips it drives. Trigger contacts set three static flags on the controller
 * through `NoteMark`. These are judged only on release, so a mark that is merely passed during a
 * drag does not finish the game.
 */
#include "minigames/chapters01_10/chapter07/cylinder_strips.h"

#include "engine/assets/describe.h"
#include "engine/render/sprite.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "scene/reactions/reaction_controller.h"
#include "ui/sound/sound_item.h"

namespace {

constexpr SoundItem kGrinding = SoundItem::Minigame_7_1_WallLockStoneMove_move_loop;
constexpr float kVolumePerUnit = 5;

// Marks are known by the start of their object's name, so text after the prefix does no harm, but
// renaming the front of one breaks its flag. Other colliders are ignored.
void NoteMark(const std::string& name, bool touches) {
  using Box = KutijaMiniGameController_7_1;
  const auto note = [touches](bool& flag, std::string_view mark) {
    flag = touches;
    Log::Info("{} - {}", touches ? "ENTER" : "EXIT", mark);
  };
  if (name.starts_with("7.1.MI-Traka-1")) return note(Box::traka1Connected, "TRAKA 1");
  if (name.starts_with("traka2 centar")) return note(Box::traka2inCentar, "TRAKA 2 CENTAR");
  if (name.starts_with("7.1.MI-Traka-3")) return note(Box::traka3Connected, "TRAKA 3");
}

const char* Word(bool flag) { return flag ? "True" : "False"; }

}  // namespace

REGISTER_CLASS(TrakaMinigame_7_1, Component);
REGISTER_CLASS(KutijaMiniGameController_7_1, MiniGameInputController);

void TrakaMinigame_7_1::NearTraka::Describe(ClassInfo<NearTraka>& info) {
  info.Field("movementMultipier", &NearTraka::movementMultipier).Field("targert", &NearTraka::targert);
}

void TrakaMinigame_7_1::Describe(ClassInfo<TrakaMinigame_7_1>& info) {
  info.Field("trakaSprite", &TrakaMinigame_7_1::trakaSprite)
      .Field("susedneTrake", &TrakaMinigame_7_1::susedneTrake)
      .Field("distanceFromTwo", &TrakaMinigame_7_1::distanceFromTwo);
}

void TrakaMinigame_7_1::Validate() { RefuseCycle({}); }

// `MoveBy` follows the same links without remembering where it has been, so a circle would make it
// recurse forever. The list is passed by value and holds only the path down to this strip: A
// driving B and B driving A is refused, while two strips driving the same third one are accepted.
void TrakaMinigame_7_1::RefuseCycle(std::vector<const TrakaMinigame_7_1*> drivers) const {
  if (std::ranges::count(drivers, this)) throw ContentError("the strips drive each other in a circle");
  drivers.push_back(this);
  for (const NearTraka& driven : susedneTrake) driven.targert->RefuseCycle(drivers);
}

void TrakaMinigame_7_1::OnStart() {
  // The second copy is made at run time, and `MoveBy` cannot work before it exists.
  trakaBackup = trakaSprite->object->Copy(object)->Get<Sprite>();
  CheckBackupPositon();
}

void TrakaMinigame_7_1::OnTriggerEnter(Ref<Collider> other) { NoteMark(other->object->name, true); }

void TrakaMinigame_7_1::OnTriggerExit(Ref<Collider> other) {
  if (other) NoteMark(other->object->name, false);
}

void TrakaMinigame_7_1::MoveBy(Vec3 offset) {
  trakaSprite->object->SetPosition(trakaSprite->object->Position() + offset);
  CheckBackupPositon();
  // Factors multiply along the chain: an offset of 2 through 0.5 and then -1 moves the next strip
  // by 1 and the one after it by -1.
  for (const NearTraka& driven : susedneTrake) driven.targert->MoveBy(offset * driven.movementMultipier);
}

void TrakaMinigame_7_1::CheckBackupPositon() {
  const Ref<SceneObject> main = trakaSprite->object, backup = trakaBackup->object;
  // Bounds 10 wide and a factor of 1.98 give a gap of 9.9. Under an unscaled parent, a main copy
  // at x = 3 has its backup at -6.9. At x = 5 the backup is at -4.9, which is nearer the middle,
  // so the two swap roles and the strip goes on from there.
  const float gap = distanceFromTwo * trakaSprite->Bounds().width / 2;
  backup->SetPosition(main->Position() + Vec3(main->LocalPosition().x > 0 ? -gap : gap, 0, 0));
  if (std::abs(main->LocalPosition().x) > std::abs(backup->LocalPosition().x)) std::swap(trakaSprite, trakaBackup);
}

// This compares world x, whereas `CheckBackupPositon` uses local x, so the result need not be the
// current main copy. On a tie the main copy wins.
Ref<SceneObject> TrakaMinigame_7_1::getCloserToZero() const {
  const Ref<SceneObject> main = trakaSprite->object, backup = trakaBackup->object;
  return std::abs(backup->Position().x) < std::abs(main->Position().x) ? backup : main;
}

void KutijaMiniGameController_7_1::Describe(ClassInfo<KutijaMiniGameController_7_1>& info) {
  using Self = KutijaMiniGameController_7_1;
  info.Field("trake", &Self::trake)
      .Field("enableInteraction", &Self::enableInteraction)
      .Field("normalPuzzle", &Self::normalPuzzle)
      .Field("skippedPuzzle", &Self::skippedPuzzle);
}

void KutijaMiniGameController_7_1::OnStart() {
  // An earlier game leaves them set.
  traka1Connected = traka2inCentar = traka3Connected = false;
  ReportStarted("cylinder_7_1");
}

void KutijaMiniGameController_7_1::OnEnable() {
  MiniGameInputController::OnEnable();
  Puzzle::React("miniigrica otvorena");
}

void KutijaMiniGameController_7_1::OnDisable() {
  MiniGameInputController::OnDisable();
  if (!isFinished && ReactionController::instance) Puzzle::React("miniigrica zatvorena");
}

void KutijaMiniGameController_7_1::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  if (isFinished || !pressed.Take(hitObject) || !enableInteraction) return;
  BlockAnimation("press");
  lastFramePosition = Puzzle::ToWorld(position);
}

void KutijaMiniGameController_7_1::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (isFinished || !pressed || !enableInteraction) return;
  const Vec3 finger = Puzzle::ToWorld(position);
  // The volume follows the whole finger movement since the last call, vertical part included,
  // though the strip moves only sideways. A movement of 0.1 gives 0.5, and a still finger gives
  // silence.
  Puzzle::SetVolume(kGrinding, kVolumePerUnit * Distance(lastFramePosition, finger));
  pressed->MoveBy(WithY(finger - lastFramePosition, 0));
  lastFramePosition = finger;
}

void KutijaMiniGameController_7_1::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  MiniGameInputController::Released(position, isClick, releasedObject);
  if (isFinished) return;
  Puzzle::SetVolume(kGrinding, 0);
  pressed.LetGo();
  CheckFinished();
}

void KutijaMiniGameController_7_1::CheckFinished() {
  if (!traka1Connected || !traka2inCentar || !traka3Connected) {
    return Log::Info("NOT CORRECT - {}{}{}", Word(traka1Connected), Word(traka2inCentar), Word(traka3Connected));
  }
  ReportCompleted();
  Finish();
}

void KutijaMiniGameController_7_1::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  normalPuzzle->SetActive(false);
  skippedPuzzle->SetActive(true);
  Finish();
}

void KutijaMiniGameController_7_1::Finish() {
  // Set before `Puzzle::Finish`, so that if the game is disabled from there on, `OnDisable` does
  // not send the reaction for an unfinished box.
  isFinished = true;
  Log::Info("FINISH");
  Puzzle::Finish();
}
