/*
 * Lets the player drag keys, turn their bits and send the keys to the lock with a button. A part
 * with holdingObject set is dragged, and other parts turn. When a part is released, the bits of
 * its parent key judge their angles and keep the verdict in onPlace. The button's routine reads
 * those verdicts, moves the keys on to their next stage if all are right, and carries them to the
 * lock and back. The puzzle ends once all of mainButtons are onPlace, which is checked after such
 * a release and after a button's click.
 */
#include "minigames/chapters11_20/chapter16/key_bits.h"

#include "engine/assets/describe.h"
#include "engine/render/sprite.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "ui/sound/sound_item.h"

namespace {
constexpr float kTolerance = 6;
/// How near its pair a bit may stand, where either of them could take either angle.
constexpr float kPairDistance = 20;
/// How far a dragged part goes from its parent's centre, in its parent's units, on any screen.
constexpr float kDragLimit = 5.5f;
constexpr float kDegreesPerVolume = 3;
constexpr float kAtTheLockSeconds = 1;

float Difference(float a, float b) { return std::abs(AngleDelta(b, a)); }
}  // namespace

REGISTER_CLASS(KljucRotate_16_5, Component);
REGISTER_CLASS(KljucButton_16_5, Component);
REGISTER_CLASS(KljucController_16_5, MiniGameInputController);

void KljucRotate_16_5::Angles::Describe(ClassInfo<Angles>& info) { info.Field("goodAngles", &Angles::goodAngles); }

void KljucRotate_16_5::Describe(ClassInfo<KljucRotate_16_5>& info) {
  info.Field("holdingObject", &KljucRotate_16_5::holdingObject)
      .Field("childObjects", &KljucRotate_16_5::childObjects)
      .Field("allGoodAngles", &KljucRotate_16_5::allGoodAngles)
      .Field("onPlace", &KljucRotate_16_5::onPlace)
      .Field("keyPair", &KljucRotate_16_5::keyPair)
      .Field("currentCombination", &KljucRotate_16_5::currentCombination);
}

void KljucRotate_16_5::Validate() {
  // There is no upper bound, as a stage past the last has a meaning: the part is no longer judged.
  if (currentCombination < 0) throw ContentError("a part's stage counts from 0");
  for (const Angles& stage : allGoodAngles) {
    if (stage.goodAngles.empty()) throw ContentError("a stage of a part needs a good angle at least");
  }
}

void KljucRotate_16_5::CheckCombo() {
  // A dragged part has no angle to judge, and a part past its last stage keeps the onPlace it has.
  // The second test also keeps the index in range for IsOnPlace, where at() would throw.
  if (holdingObject || currentCombination >= std::ssize(allGoodAngles)) return;
  onPlace = IsOnPlace(object->LocalAngle());
}

bool KljucRotate_16_5::IsOnPlace(float angle) const {
  const std::vector<float>& good = allGoodAngles.at(currentCombination).goodAngles;
  // Two bits that may swap angles must not both stand at the same one. With good angles 0 and 180
  // and the pair at 3, an angle of 2 is 1 from the pair and fails, while 178 is 175 away from it
  // and passes, being 2 from 180. With a single good angle the pair is not asked.
  if (good.size() > 1 && keyPair && Difference(angle, keyPair->object->LocalAngle()) < kPairDistance) return false;
  return std::ranges::any_of(good, [&](float each) { return Difference(angle, each) < kTolerance; });
}

void KljucRotate_16_5::NextCombination() {
  ++currentCombination;
  for (const Ref<KljucRotate_16_5> child : childObjects) child->NextCombination();
  // True is what remains where CheckCombo declines to judge: on a dragged part, or after the last
  // stage. Otherwise the verdict for the new stage replaces it.
  onPlace = true;
  CheckCombo();
}

void KljucButton_16_5::Describe(ClassInfo<KljucButton_16_5>& info) {
  info.Field("kljucPos", &KljucButton_16_5::kljucPos)
      .Field("scaleSize", &KljucButton_16_5::scaleSize)
      .Field("keys", &KljucButton_16_5::keys)
      .Field("keyToActivate", &KljucButton_16_5::keyToActivate)
      .Field("instance", &KljucButton_16_5::instance)
      .Field("ID", &KljucButton_16_5::ID)
      .Field("time", &KljucButton_16_5::time);
}

void KljucButton_16_5::Validate() {
  if (!kljucPos || !instance || keys.empty()) throw ContentError("the button needs the lock, its controller and keys");
}

void KljucButton_16_5::Click() {
  // A second click while the keys travel would take their place on the way for their home.
  if (tempCor.IsRunning()) return;
  Puzzle::React("keyClick");
  tempCor = Run(MoveToKeyPos());
}

Routine KljucButton_16_5::MoveToKeyPos() {
  instance->BlockAnimation("MoveToKeyPos");
  // Taken once and kept for the whole trip, because moving on to the next stage, just below,
  // changes onPlace. Keys that are not right make the same trip but keep their stage.
  const bool right = std::ranges::all_of(keys, [](Ref<KljucRotate_16_5> key) {
    return std::ranges::all_of(key->childObjects, [](Ref<KljucRotate_16_5> bit) { return bit->onPlace; });
  });
  if (right) {
    for (const Ref<KljucRotate_16_5> key : keys) key->NextCombination();
  }
  tempPositions.clear();
  for (const Ref<KljucRotate_16_5> key : keys) {
    // The player may have dragged a key elsewhere, so its present place and size are what the way
    // back returns it to.
    tempPositions.push_back({key->object->Position(), key->object->LocalScale()});
  }
  const Vec3 lock = kljucPos->Position();
  const Vec3 small(scaleSize);
  const auto carry = [this, lock, small](float t, bool out) {
    for (size_t i = 0; i < keys.size(); ++i) {
      const KeyValues& home = tempPositions[i];
      // On the way back f falls from 1 to 0: at a t of 0.25 it is 0.75, so a key is still three
      // quarters of the way to the lock.
      const float f = out ? t : 1 - t;
      keys[i]->object->SetPosition(Lerp(home.keyPos, lock, f));
      keys[i]->object->SetLocalScale(Lerp(home.keyScale, small, f));
    }
  };
  co_await Timed(time, [&](float t) { carry(t, true); });
  co_await Seconds(kAtTheLockSeconds);
  if (right && keyToActivate) {
    Puzzle::React(fmt::format("newKey{}", ID));
    Puzzle::React("newKeyActivated");
  }
  co_await Timed(time, [&](float t) { carry(t, false); });
  // The new key appears after the others are home, while its first reactions came at the lock.
  if (right && keyToActivate) {
    Puzzle::React(fmt::format("newKeyFade{}", ID));
    keyToActivate->object->SetActive(true);
  }
  tempCor = {};
  instance->UnblockAnimation("MoveToKeyPos");
}

KljucController_16_5::KljucController_16_5()
    : loop(SoundItem::Minigame_16_5_1_KeyPart_Rotate_Loop, kDegreesPerVolume) {}

void KljucController_16_5::Describe(ClassInfo<KljucController_16_5>& info) {
  info.Field("mainButtons", &KljucController_16_5::mainButtons)
      .Field("normalKeys", &KljucController_16_5::normalKeys)
      .Field("skipKeys", &KljucController_16_5::skipKeys);
}

void KljucController_16_5::Validate() {
  if (mainButtons.empty()) throw ContentError("it needs the parts whose places decide the end, \"mainButtons\"");
  if (!normalKeys || !skipKeys) throw ContentError("it needs the keys to play with and the solved ones of a skip");
}

void KljucController_16_5::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished) return;
  dragStartPosition = position;
  // The assignment is meant: a press that misses the parts stores null, which Holding and Released
  // test.
  if ((tempKljucRotate = hit.Get<KljucRotate_16_5>())) {
    BlockAnimation("press");
    if (tempKljucRotate->holdingObject) {
      Puzzle::React("pressKljuc");
      tempStartPosition = tempKljucRotate->object->LocalPosition();
    } else {
      Puzzle::React("pressKljucRotate");
      turn.Begin(tempKljucRotate->object, position);
      loop.Begin(tempKljucRotate->object->Rotation());
    }
  }
  if ((tempKljucButton = hit.Get<KljucButton_16_5>())) {
    tempKljucButton->Get<Sprite>()->SetEnabled(false);
    BlockAnimation("pressButton");
  }
}

void KljucController_16_5::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (finished || !tempKljucRotate) return;
  if (tempKljucRotate->holdingObject) {
    const Vec3 travel = Puzzle::ToWorld(position) - Puzzle::ToWorld(dragStartPosition);
    const Vec3 to = tempStartPosition + travel;
    // A part that starts at x 4 and travels 3 would reach 7 and is held at 5.5. The z is not
    // limited.
    tempKljucRotate->object->SetLocalPosition(
        {Clamp(to.x, -kDragLimit, kDragLimit), Clamp(to.y, -kDragLimit, kDragLimit), to.z});
    return;
  }
  turn.Follow(position);
  loop.Follow(tempKljucRotate->object->Rotation());
}

void KljucController_16_5::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (const Ref<KljucRotate_16_5> part = std::exchange(tempKljucRotate, nullptr)) {
    const Ref<SceneObject> parent = part->object->Parent();
    // A part whose parent is no KljucRotate_16_5 changes no verdict, so both the judging and the
    // check for the end are passed over.
    if (const Ref<KljucRotate_16_5> key = parent ? parent->Get<KljucRotate_16_5>() : nullptr) {
      // All the key's bits are judged anew, not just the one that turned, because turning one can
      // change the verdict on its pair.
      for (const Ref<KljucRotate_16_5> bit : key->childObjects) bit->CheckCombo();
      CheckFinished();
    }
    if (part->holdingObject) Puzzle::React("releaseKljuc");
    UnblockAnimation("press");
  } else if (const Ref<KljucButton_16_5> button = tempKljucButton) {
    if (isClick) {
      button->Click();
      CheckFinished();
    }
    button->Get<Sprite>()->SetEnabled(true);
    UnblockAnimation("pressButton");
  }
  tempKljucButton = nullptr;
  if (!finished) loop.Silence();
}

void KljucController_16_5::CheckFinished() {
  if (!std::ranges::all_of(mainButtons, [](Ref<KljucRotate_16_5> part) { return part->onPlace; })) return;
  ReportCompleted();
  Finish();
}

// ReportCompleted stays with CheckFinished, since a skip ends through here too.
void KljucController_16_5::Finish() {
  finished = true;
  Puzzle::Finish();
}

void KljucController_16_5::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  normalKeys->SetActive(false);
  skipKeys->SetActive(true);
  Finish();
}
