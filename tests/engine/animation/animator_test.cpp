/*
 * Checks easings, curves and the animator that plays clips made of them on a small tree of
 * objects. Each animator test writes its states as JSON into a fixture, sets triggers or
 * parameters, steps the game time and compares poses with figures worked out by hand. Most values
 * in a clip are offsets from the authored pose, so the expected numbers combine the fixture's
 * placing with the clip's keys. A state is entered during a step, never inside the call that asks
 * for it, so a step has to come before any check.
 */
#include "engine/animation/animator.h"

#include "engine/animation/curve.h"
#include "engine/render/sprite.h"
#include "engine/widgets/group.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

constexpr float kClose = 1e-3f;

// Each test calls Build with its own states before it touches the other members. The list of
// entered states grows over the whole test unless the test clears it.
class AnimatorTest : public EngineTest {
 protected:
  /// A chest with a lid, a hidden key and two stars, all placed off their defaults.
  void Build(std::string_view fields) {
    // The fields are the bare members of the Animator object, without braces of their own. Doubled
    // braces are literal ones for fmt, and the row of two makes Star0 at x 0 and Star1 at x 1.
    chest = Make(fmt::format(R"({{"name": "Chest", "position": [3, 1], "scale": 2, "components": {{"Animator": {{{}}}}},
      "children": [{{"name": "Lid", "angle": 10, "components": {{"Sprite": {{"color": "#ffffff80"}}}}}},
                   {{"name": "Key", "active": false}},
                   {{"each": 2, "name": "Star$0", "position": ["$0", 0]}}]}})",
                             fields));
    animator = chest->Get<Animator>();
    lid = chest->Find("Lid");
    key = chest->Find("Key");
    // The start state is entered in the first step and not while the object is made, so a listener
    // added here still hears of it.
    animator->stateEntered.Add(nullptr, [this](const std::string& state) { entered.push_back(state); });
  }

  /// A state begins in the step after it was asked for.
  void Trigger(const std::string& name, double seconds = 0) {
    // The step that enters a state shows it at time 0, and the seconds are counted from there.
    // Trigger("Hop", 0.5) therefore leaves the playhead at 0.5.
    animator->SetTrigger(name);
    Step();
    Pass(seconds);
  }

  Ref<SceneObject> chest, lid, key;
  Ref<Animator> animator;
  std::vector<std::string> entered;
};

// Takes 1001 samples of each easing. Neighbours may differ by at most 0.05, which allows
// overshooting but no jump, and the end has to be exactly 1 so that a finished track rests on its
// key.
TEST(EasingTest, EveryKindRunsFromNoughtToOneWithoutJumps) {
  for (const EnumEntry& kind : EnumTable<Easing>::Entries()) {
    float last = 0;
    for (int i = 0; i <= 1000; ++i) {
      const float next = Ease(Easing{kind.value}, static_cast<float>(i) / 1000);
      ASSERT_NEAR(next, last, 0.05) << kind.name << " at " << i;
      last = next;
    }
    EXPECT_EQ(last, 1) << kind.name;
  }
  // Points worked out from the usual formulas. The cubic at 0.25, for instance, is 4 * 0.25 * 0.25
  // * 0.25 = 0.0625, and the last three lie above 1 because those kinds overshoot.
  const std::tuple<Easing, float, float> known[] = {{Easing::EaseInOutCubic, 0.25f, 0.0625f},
                                                    {Easing::EaseOutBounce, 0.5f, 0.765625f},
                                                    {Easing::EaseOutBack, 0.5f, 1.0877f},
                                                    {Easing::EaseOutElastic, 0.5f, 1.015625f},
                                                    {Easing::Spring, 0.5f, 1.0510f}};
  for (const auto& [kind, t, value] : known) EXPECT_NEAR(Ease(kind, t), value, kClose) << EnumName(kind);
}

TEST(CurveTest, OvershootsJumpsAndHoldsItsEnds) {
  ReadContext context;
  Curve curve;
  // An easing belongs to the stretch that leads up to its key. Of two keys at the same time the
  // later one holds from that moment, so at 2 the value is 10 and not 4. At 2.5 "back" gives 10 +
  // 10 * 1.0877 = 20.877.
  curve.ReadFrom(Value::Parse(R"([[1, 2], [2, 4, "linear"], [2, 10], [3, 20, "back"]])"), context);
  for (const auto& [time, value] :
       {std::pair(-1.0f, 2.0f), {0.5f, 2}, {1.25f, 2.5f}, {2, 10}, {2.5f, 20.877f}, {9, 20}}) {
    EXPECT_NEAR(curve.Evaluate(time), value, kClose) << time;
  }
}

TEST_F(AnimatorTest, TracksAreRelativeToTheAuthoredPoseHoweverOftenTheyPlay) {
  WriteContent("hop.json", R"({"position": [[0, [0, 0]], [1, [1, 2]]], "scale": [[1, 1.5]], "Lid.angle": [[1, -80]],
                               "Star*.y": [[1, 4]], "ease": "linear"})");
  Build(R"("states": {"Hop": "hop", "Put": {"absolute": true, "x": -1}})");
  // Half way, the offset (0.5, 1) is added to the authored (3, 1). The lid goes from 10 by -40 to
  // -30, which reads as 330.
  Trigger("Hop", 0.5);
  EXPECT_LT(Distance(chest->LocalPosition(), {3.5f, 2, 0}), kClose);
  EXPECT_NEAR(lid->LocalAngle(), 330, kClose);
  // Playing past the end a second time gives (3, 1) + (1, 2) again, with nothing carried over from
  // the first run. Scale multiplies instead of adding: 2 * 1.5 = 3, and z is left alone.
  Trigger("Hop", 2);
  EXPECT_EQ(chest->LocalPosition(), Vec3(4, 3, 0));
  EXPECT_EQ(chest->LocalScale(), Vec3(3, 3, 2));
  // The star in the track's name is a wildcard, so Star1 moves as well and keeps its own x.
  EXPECT_EQ(chest->Find("Star1")->LocalPosition(), Vec3(1, 4, 0));
  EXPECT_FALSE(animator->IsPlaying());

  // Code moves the chest away from its authored place. The absolute clip then sets x to -1 itself,
  // not to an offset, and must leave y where the code put it.
  chest->SetLocalPosition({7, 7, 0});
  Trigger("Put");
  EXPECT_EQ(chest->LocalPosition(), Vec3(-1, 7, 0)) << "only what is keyed moves";
}

TEST_F(AnimatorTest, ATrackWithNoFirstKeyTurnsBackTheWayItCame) {
  Build(R"("states": {"Open": {"Lid.angle": [[0.1, -270]]}, "Shut": {"Lid.angle": [[1, 0, "linear"]]}})");
  Trigger("Open", 1);
  Trigger("Shut", 0.5);
  // Shut starts from the offset of -270 as it was reached, so half way is 10 - 135. Had it started
  // from the wrapped angle of 100, the lid would turn the other way and stand at 55.
  EXPECT_NEAR(lid->LocalAngle(), WrapAngle(10 - 135), 0.01);
}

TEST_F(AnimatorTest, KeysColoursActivityAndFields) {
  Build(R"("play": {"Lid.color": [[1, "#ff0000"]], "Lid:Sprite.pivot": [[1, [0.5, 1.5]]], "Lid.order": [[0.4, 7]],
                    "Key.active": [[0.75, true]]})");
  const Ref<Sprite> sprite = lid->Get<Sprite>();
  // The first step shows time 0 and thirty more at 60 a second bring the clip to 0.5. Red to white
  // leaves green at a half, the order key at 0.4 has passed and the one at 0.75 has not.
  Step(31);
  EXPECT_NEAR(sprite->color.g, 0.5, kClose);
  EXPECT_NEAR(sprite->color.a, 128 / 255.0, kClose) << "a colour with no alpha leaves it alone";
  EXPECT_NEAR(sprite->pivot.y, 1, kClose);
  EXPECT_EQ(sprite->order, 7);
  EXPECT_FALSE(key->IsActive());
  // This brings the playhead exactly to the key at 0.75, which has to count as reached.
  Pass(0.25);
  EXPECT_TRUE(key->IsActive());

  // The panel has both an Image and a Group, and alpha goes to the Group. A single number instead
  // of a list of keys holds from the first step.
  const auto panel = Make(R"({"components": {"Image": {}, "Group": {}, "Animator": {"play": {"alpha": 0.25}}}})");
  Step();
  EXPECT_EQ(panel->Get<Group>()->alpha, 0.25f);
}

// At speed 2, a hundred steps put the playhead at 99 / 60 * 2 = 3.3. Rounds begin at 0, 1, 2 and
// 3, which makes four, and 0.3 of a turn is 108 degrees.
TEST_F(AnimatorTest, ALoopCallsItsEventsOnceARoundAtTheAnimatorsSpeed) {
  Build(R"j("start": "Spin", "states": {"Note": {},
      "Spin": {"loop": true, "angle": [[0, 0], [1, 360, "linear"]], "events": [[0, "Key.SetActive(true)"], [1, "Key.SetActive(false)"]]}})j");
  int rounds = 0;
  animator->speed = 2;
  for (int i = 0; i < 100; ++i) {
    Step();
    // Where two rounds meet, the event at 1 has to come before the next round's event at 0; in the
    // other order the key would be hidden again and the round missed.
    if (key->IsActive()) ++rounds;
    // Hiding the key after each step makes one call count once.
    key->SetActive(false);
  }
  EXPECT_EQ(rounds, 4);
  EXPECT_NEAR(chest->LocalAngle(), 108, 0.1);
  animator->speed = 0;
  Pass(0.3);
  EXPECT_NEAR(chest->LocalAngle(), 108, 0.1);
}

TEST_F(AnimatorTest, RulesChooseTheState) {
  Build(R"("start": "Idle", "states": {"Idle": {}, "Aim": {"when": ["Pull", "Draw"], "from": "Idle"},
      "Shot": {"when": "Fire", "from": "Aim", "length": 0.5, "then": "Idle"},
      "Off": {"when": {"Lit": false}}, "Flash": {"when": {"Lit": true, "Heat": ">0.5"}, "length": 0.1, "then": "Idle"},
      "Yawn": {"when": {"Mood": 2}, "from": "Idle"}})");
  // Shot may only follow Aim, so Fire does nothing in Idle, and a trigger that no state asks for
  // is no error.
  Trigger("Fire");
  Trigger("Nonsense");
  Trigger("Draw");
  // Set during Aim, where Yawn is not allowed, the number still holds when Shot has led back to
  // Idle, and Yawn follows then.
  animator->SetInt("Mood", 2);
  Trigger("Fire", 1);
  EXPECT_THAT(entered, ElementsAre("Idle", "Aim", "Shot", "Idle", "Yawn"));

  entered.clear();
  animator->SetBool("Lit", true);
  // Flash needs both of its conditions, so Lit alone does not start it.
  Step();
  animator->SetFloat("Heat", 0.6f);
  Pass(1);
  animator->SetBool("Lit", false);
  Step();
  // Flash runs once although its conditions go on holding, and Idle does not lead to Yawn again
  // although Mood is still 2. A rule that has been used waits for a change.
  EXPECT_THAT(entered, ElementsAre("Flash", "Idle", "Off"));
}

TEST_F(AnimatorTest, AStateThatIsCutShortLeavesNothingHalfway) {
  Build(R"("states": {"Open": {"Lid.angle": [[1, 80]], "Key.active": [[0.9, true]]},
      "Sway": {"loop": true, "x": [[1, 2], [2, 1]], "Star0.active": false}, "Rest": {"blend": 0.5}})");
  Trigger("Open", 0.2);
  // Open is cut off at 0.2 but settled at its last keys: the lid at 10 + 80 = 90 and the key
  // shown, although its own moment at 0.9 never came.
  Trigger("Sway", 1);
  EXPECT_EQ(lid->LocalAngle(), 90);
  EXPECT_TRUE(key->IsActive());
  Trigger("Rest", 0.25);
  // Sway had taken x to 3 + 2 = 5. It is a loop with no end to settle at, so Rest blends it back
  // to the authored 3 and passes 4 half way.
  EXPECT_NEAR(chest->LocalPosition().x, 4, kClose) << "half way through the blend";
  Pass(0.3);
  EXPECT_EQ(chest->LocalPosition().x, 3);
  EXPECT_TRUE(chest->Find("Star0")->IsActive());
}

TEST_F(AnimatorTest, ReopeningDuringTheCloseKeepsTheContentShown) {
  Build(R"("states": {"Open": {"Key.active": true}, "Close": {"Key.active": [[0.3, false]]}})");
  Trigger("Open");
  Trigger("Close", 0.1);
  // Settling Close on its way out would hide the key, so what Open sets must come after that, and
  // no late key of Close may follow.
  Trigger("Open", 1);
  EXPECT_TRUE(key->IsActive());
  Trigger("Close", 0.3);
  EXPECT_FALSE(key->IsActive());
}

TEST_F(AnimatorTest, ThePlayheadCanBePlacedOrLedByAParameter) {
  Build(
      R"("states": {"Go": {"x": [[0, 0], [2, 8, "linear"]]}, "Bend": {"by": "Pull", "y": [[0, 0], [1, 8, "linear"]]}})");
  // The second argument is a part of the clip's length: 0.25 of 2 seconds is 0.5, where x is 3 +
  // 2.
  animator->Play("Go", 0.25f);
  Step();
  EXPECT_NEAR(chest->LocalPosition().x, 5, kClose);
  Trigger("Bend");
  animator->SetFloat("Pull", 0.5f);
  // A state led by a parameter takes no notice of time. After 3 seconds Pull still holds it at
  // half its length, with y at 1 + 4.
  Pass(3);
  EXPECT_NEAR(chest->LocalPosition().y, 5, kClose);
}

TEST_F(AnimatorTest, HiddenItStandsStillAndShownItPlaysAgain) {
  Build(R"("play": {"y": [[0, -1], [0.1, 0]]}, "states": {"Open": {"Lid.angle": [[1, 80, "linear"]]}})");
  Pass(1);
  chest->SetActive(false);
  Trigger("Open", 1);
  EXPECT_EQ(lid->LocalAngle(), 10);
  chest->SetActive(true);
  Pass(2);
  // Showing the chest enters "play" afresh, and the trigger set while it was hidden has been kept
  // and takes effect after that.
  EXPECT_THAT(entered, ElementsAre("play", "play", "Open"));
  EXPECT_EQ(lid->LocalAngle(), 90);
}

TEST_F(AnimatorTest, CopiesAndRebindingFindTheirOwnTargetsAndLostOnesAreHarmless) {
  Build(R"j("states": {"Rise": {"Star0.y": [[0.1, 1]], "Lid.alpha": [[0.1, 0]], "Lid.active": [[0.1, false]],
                                "events": [[0.1, "Key.SetActive(true)"]]},
                       "Sink": {"Star0.y": [[0.1, -1]]}})j");
  const Ref<SceneObject> copy = chest->Copy(), second = chest->Find("Star1");
  copy->Get<Animator>()->SetTrigger("Rise");
  Pass(1);
  EXPECT_EQ(copy->Find("Star0")->LocalPosition().y, 1);
  EXPECT_FALSE(copy->Find("Lid")->IsActiveSelf());
  EXPECT_TRUE(copy->Find("Key")->IsActiveSelf());
  EXPECT_EQ(chest->Find("Star0")->LocalPosition().y, 0);
  EXPECT_TRUE(lid->IsActiveSelf());
  EXPECT_FALSE(key->IsActiveSelf());

  // A copy of a copy that has played takes its present place as the one its clips move from.
  const Ref<SceneObject> third = copy->Copy();
  third->Get<Animator>()->SetTrigger("Sink");
  Pass(1);
  // Star0 stood at 1 when this copy was made, so an offset of -1 brings it to 0.
  EXPECT_EQ(third->Find("Star0")->LocalPosition().y, 0);
  EXPECT_EQ(copy->Find("Star0")->LocalPosition().y, 1);

  // The names change places behind the animator's back. Rebind looks the targets up again by name,
  // so Star0 now means the other object.
  std::swap(chest->Find("Star0")->name, second->name);
  animator->Rebind();
  Trigger("Rise");
  // Rise still has tracks for the lid to play when the lid disappears. They have to be passed over
  // while the star's track runs on.
  lid->DestroyNow();
  Pass(1);
  EXPECT_EQ(second->LocalPosition().y, 1);
}

// Each clip fails while it is being built, not when it is first played, and the message names the
// cause or the nearest known word.
TEST_F(AnimatorTest, BadClipsAreRefusedWithTheirCause) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("play": {"Lod.x": 1})", "did you mean \"Lid\""},
      {R"("play": {"Lid.angel": 1})", "did you mean \"angle\""},
      {R"("play": {"Key.alpha": 1})", "Key has nothing to animate"},
      {R"("play": {"x": [[1, 0], [0.5, 1]]})", "order of time"},
      {R"("play": {"x": [[1, 0, "bouncy"]]})", "did you mean \"bounce\""},
      {R"("play": {"x": [[1, 0]], "length": 0.5})", "reaches the last key"},
      {R"("play": {"events": [[0, "Lid.Explode"]]})", "no operation"},
      {R"("states": {"Open": {"then": "Opn"}})", "Open: there is no state"},
      {R"("start": "Idle")", "there is no state"}};
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { Build(bad.first); }, ThrowsMessage<ContentError>(HasSubstr(bad.second))) << bad.first;
  }
}

}  // namespace
