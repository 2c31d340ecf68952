// The scroll-wheel locks of the levels: a keypad class and a wheel class each, and how they differ.
#include "engine/assets/describe.h"
#include "minigames/framework/keypads/scroll_keypad.h"
#include "minigames/framework/keypads/scroll_wheel.h"
#include "minigames/framework/mechanics/puzzle.h"

/// A wheel that rolls along x, in front of a strip that rolls with it.
class SidewaysWheel : public ScrollWheel {
 public:
  using ScrollWheel::ScrollWheel;
  static void Describe(ClassInfo<SidewaysWheel>& info) { info.Field("loopObject", &SidewaysWheel::loopObject); }

 private:
  // The strip is placed from the same wrapped value, one local unit for each symbol: at 3.25 its x
  // is -3.25. In the same scale it keeps pace with the symbols when `startPos` lies one unit to
  // the right of `endPos`. With 6 symbols the value wraps from 5.5 to -0.5 and the strip jumps 6
  // units, so its picture must repeat at that distance to hide the jump.
  void SetNumbersPosition(float currentScrollValueParam, bool changeIndex) override {
    ScrollWheel::SetNumbersPosition(currentScrollValueParam, changeIndex);
    if (loopObject) loopObject->SetLocalPosition({-currentScrollValueParam, 0, 0});
  }
  // The sideways form of the base rule: -1 step is `startPos`, 0 is `endPos`. With rest 0 and
  // start 1, a quarter step past the window gives x -0.25.
  void Place(SceneObject& number, float steps) const override {
    const Vec3 rest = endPos->LocalPosition();
    number.SetLocalPosition({rest.x + steps * (rest.x - startPos->LocalPosition().x), rest.y, 0});
  }

  Ref<SceneObject> loopObject;
};
REGISTER_CLASS(SidewaysWheel, ScrollWheel);

/// Each wheel has a button, whose raised top is hidden while the finger is on it.
class ButtonKeypad : public ScrollKeypad {
 public:
  using ScrollKeypad::ScrollKeypad;
  static void Describe(ClassInfo<ButtonKeypad>& info) { info.Field("pressObjs", &ButtonKeypad::pressObjs); }
  void Validate() override {
    // Only the counts are compared. The lookup goes by `ID`, so the IDs must also lie within the
    // list, or `at` throws at the first press.
    if (pressObjs.size() < numbers.size()) throw ContentError("\"pressObjs\" needs a button for each wheel");
  }

 protected:
  /// By the wheel's `ID`.
  std::vector<Ref<SceneObject>> pressObjs;

 private:
  void ShowPressed(const ScrollWheel& wheel, bool pressed) override { pressObjs.at(wheel.ID)->SetActive(!pressed); }
};
REGISTER_CLASS(ButtonKeypad, ScrollKeypad);

/// Its buttons all stay down once it is open.
class LatchingKeypad : public ButtonKeypad {
 public:
  using ButtonKeypad::ButtonKeypad;

 private:
  void Finish() override {
    // The buttons stay down because the base `Finish` lets go of the held wheel without
    // `ShowPressed`, and an open lock takes no new one.
    Puzzle::SetAllActive(pressObjs, false);
    ButtonKeypad::Finish();
  }
};
REGISTER_CLASS(LatchingKeypad, ButtonKeypad);

// The arguments land inside the braces of a `ScrollStyle`, so they may be designated fields, one
// finished style to copy, or nothing for the defaults. Designated fields must keep the order in
// which the struct declares them, or the class does not compile.
#define STYLED_CLASS(Class, Base, ...)          \
  class Class final : public Base {             \
   public:                                      \
    Class() : Base(ScrollStyle{__VA_ARGS__}) {} \
  };                                            \
  REGISTER_CLASS(Class, Base)
// Keypad and wheel get equal copies of the style, because each reads its own part: the keypad
// `lock` and whether drags count at all, the wheel the drag's axis, the reports, the reactions and
// the hint rules.
#define LOCK_FROM(KeypadBase, WheelBase, KeypadClass, WheelClass, ...) \
  STYLED_CLASS(KeypadClass, KeypadBase, __VA_ARGS__);                  \
  STYLED_CLASS(WheelClass, WheelBase, __VA_ARGS__)
/// After the two names come the fields of its `ScrollStyle`.
#define LOCK(...) LOCK_FROM(ScrollKeypad, ScrollWheel, __VA_ARGS__)

using enum ScrollStyle::Drag;
using enum ScrollStyle::Lock;
using enum ScrollStyle::Fires;

// With `Movements` a waiting tap stays silent at its release and fires when its own step starts.
// Three quick taps fire 3 times, where the default `ReleasesAndReplays` would fire 5 times: 3
// releases and 2 replays.
constexpr ScrollStyle kMarket{
    .lock = Wheel, .startReport = true, .fires = Movements, .reaction = "KeypadTownMarketClick"};

// Works on a copy, so the locks that use `kMarket` as it is are not affected.
constexpr ScrollStyle NeedingMinigame(ScrollStyle style) {
  style.needsMinigame = true;
  return style;
}

LOCK(SnailKeypad_2_1, SnailKeypadNumber_2_1, .lock = Wheel, .startReport = true, .fires = Simulated,
     .reaction = "KeypadClick");
// The drag is read along x because this wheel's symbols roll along x.
LOCK_FROM(ScrollKeypad, SidewaysWheel, DwarvenFactoryKeypad_4_4, DwarvenFactoryKeypadNumber_4_4, .drag = Width,
          .lock = Wheel, .startReport = true, .needsMinigame = true);
LOCK(CasePuzzle6_1, CaseBlock6_1, .lock = AnyRelease, .startReport = true, .fires = Simulated,
     .reaction = "KeypadClick", .needsMinigame = true);
LOCK(CasePuzzle6_4, CaseBlock6_4, .startReport = true, .fires = Simulated, .reaction = "BirdKeypadClick",
     .needsMinigame = true);
LOCK(CasePuzzle8_2, CaseBlock8_2, .lock = Wheel, .startReport = true, .fires = Simulated);
LOCK(CompassPuzzle8_4, CompassPart8_4, .lock = Wheel, .startReport = true, .fires = Simulated);

LOCK(TownMarketKeypad_12_1, TownMarketKeypadNumber_12_1, .lock = Wheel, .startReport = true,
     .reaction = "keypadClick1");
LOCK(TownMarketKeypad_12_4, TownMarketKeypadNumber_12_4, kMarket);
// The drag is read along world x, while the symbols still move along their local y, as the
// inherited `Place` does.
LOCK(IslandKeypad_15_1, IslandKeypadNumber_15_1, .drag = Width, .lock = Wheel, .startReport = true);
LOCK(DragonLairKeypad_17_1, DragonLairKeypadNumber_17_1, .lock = Wheel, .needsMinigame = true);
// Waiting taps have already fired at their releases, so their steps start silently.
LOCK(MushroomCaveKeypadController_19_2, MushroomCaveKeypadNumber_19_2, .lock = Wheel, .startReport = true,
     .fires = Releases, .needsMinigame = true);
// When a step ends on the solution while the hint plays, `AnimateClick` stops there instead of
// going on to a waiting tap.
LOCK(GiantsKitchenKeypad_20_3, GiantsKitchenKeypadNumber_20_3, .lock = Wheel, .startReport = true, .fires = Movements,
     .needsMinigame = true, .hintStopsReplays = true);
LOCK(GiantsKitchenKeypad_20_5, GiantsKitchenKeypadNumber_20_5, .lock = Wheel, .startReport = true, .fires = Movements,
     .reaction = "keypadClickMinigame", .needsMinigame = true);

LOCK(Keypad_21_4, KeypadNumber_21_4);
LOCK(DungeonKeypadController, DungeonKeypadNumber, .startReport = true, .needsMinigame = true);
LOCK(MagicGateKeypad_23_5, MagicGateKeypadNumber_23_5, NeedingMinigame(kMarket));
// With `TapsOnly` the keypad never passes `Holding` on, so the wheel cannot leave the tap slack
// and `isClick` alone decides whether a release is a tap.
LOCK(FishKeypad_25_4, FishKeypadNumber_25_4, .drag = TapsOnly, .lock = Wheel);
LOCK(Keypad_25_5, KeypadNumber_25_5);
LOCK(Keypad_26_1, KeypadNumber_26_1);
LOCK(Keypad_26_5, KeypadNumber_26_5);
LOCK(Keypad_27_2, KeypadNumber_27_2, .needsMinigame = true);
LOCK(Keypad_27_3, KeypadNumber_27_3, .needsMinigame = true);
LOCK(Keypad_27_5, KeypadNumber_27_5, .needsMinigame = true);
// A release that is no tap still settles the wheel, but without a reaction.
LOCK(JunkYardKeypad_28_1, JunkYardKeypadNumber_28_1, .drag = TapsOnly, .lock = Wheel, .fires = TapsAndReplays);
LOCK(JunkyardKeypad_28_2, JunkyardKeypadNumber_28_2, kMarket);
LOCK(JunkyardKeypad_28_4, JunkyardKeypadNumber_28_4, kMarket);
LOCK(JunkyardKeypad_28_5, JunkyardKeypadNumber_28_5, NeedingMinigame(kMarket));
LOCK(AquaHouseKeypad_29_2, AquaHouseKeypadNumber_29_2, kMarket);
LOCK(AquaHouseKeypad_29_5, AquaHouseKeypadNumber_29_5, kMarket);
LOCK(PubKeypad_30_2, PubKeypadNumber_30_2);
LOCK(PubKeypad_30_4, PubKeypadNumber_30_4);
LOCK(KoreaKeypad_31_2, KoreaKeypadNumber_31_2, .lock = Wheel, .needsMinigame = true);
LOCK(KoreaKeypad_31_3, KoreaKeypadNumber_31_3, .lock = Wheel, .needsMinigame = true);
// Content must fill `pressObjs` for this lock, since the check comes with `ButtonKeypad`.
LOCK_FROM(LatchingKeypad, ScrollWheel, KoreaKeypad_31_4, KoreaKeypadNumber_31_4, .drag = TapsOnly, .lock = Wheel,
          .needsMinigame = true);
LOCK_FROM(ButtonKeypad, ScrollWheel, KoreaKeypad_31_5, KoreaKeypadNumber_31_5, .drag = TapsOnly, .lock = Wheel,
          .needsMinigame = true);
