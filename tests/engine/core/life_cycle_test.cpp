/*
 * Follows components through callbacks, scene changes, routines, delayed calls, events and
 * requests, and checks placement, camera and random numbers besides. The two component classes
 * write what happens to them into one shared story, which is emptied as it is read, so an
 * expectation sees just what was told since the last reading. Steps and passes move time on
 * between the readings.
 */
#include "engine/core/camera.h"
#include "engine/core/request.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

Static<std::vector<std::string>> story;
// The template argument is spelled out so that the wrapper is taken as a plain vector; deduction
// would pick the wrapper's own type.
std::vector<std::string> TakeStory() { return std::exchange<std::vector<std::string>>(story, {}); }

class Witness : public Component {
 public:
  void OnCreate() override { Tell("create"); }
  void OnEnable() override { Tell("enable"); }
  void OnStart() override { Tell("start"); }
  void OnFrame() override { Tell("frame"); }
  void OnDisable() override { Tell("disable"); }
  void OnDestroy() override { Tell("destroy"); }
  void Tell(const std::string& what) { story.push_back(object->name + " " + what); }
};
REGISTER_CLASS(Witness, Component);

class Host : public Component {
 public:
  // Counts after each wait, so starting it adds nothing and every frame it lives through adds one.
  Routine Count() {
    for (;; ++count) co_await NextFrame();
  }
  Routine After(double seconds, std::string word) {
    co_await Seconds(seconds);
    story.push_back(word);
  }
  // A coroutine gives up control only at a wait, so the count still rises after the object is
  // switched off. "went on" is told only if the routine is resumed after that.
  Routine EndOwnObject(bool destroy) {
    co_await NextFrame();
    destroy ? object->DestroyNow() : object->SetActive(false);
    ++count;
    co_await NextFrame();
    story.emplace_back("went on");
  }
  Routine Instant() {
    ++count;
    co_return;
  }
  Routine AwaitMany(int times) {
    for (int i = 0; i < times; ++i) co_await Instant();
  }
  // Hands over to a fresh routine each frame, so the count rises by one a step and not more.
  Routine Restart() {
    co_await NextFrame();
    ++count;
    Run(Restart());
  }
  Routine Join(RoutineHandle other) {
    co_await other;
    story.emplace_back("joined");
  }
  Routine Follow(Ref<SceneObject> target) {
    co_await NextFrame();
    target->SetActive(false);
  }
  Routine Ask(Request<int> request) {
    co_await request;
    story.push_back(request.Succeeded() ? std::to_string(request.Result()) : request.Error());
  }

  int count = 0;
};

class CoreTest : public EngineTest {
 protected:
  static Ref<Host> NewHost() { return SceneObject::Create("Host")->Add<Host>(); }
  Ref<Host> host = NewHost();
};

TEST_F(CoreTest, CallbacksComeInTheirOrder) {
  const auto a = Make(R"({"name": "A", "active": false, "components": {"Witness": {}},
                          "children": [{"name": "B", "components": {"Witness": {}}}]})");
  EXPECT_THAT(TakeStory(), IsEmpty());
  a->SetActive(true);
  EXPECT_THAT(TakeStory(), ElementsAre("A create", "B create", "A enable", "B enable"));
  Step();
  EXPECT_THAT(TakeStory(), ElementsAre("A start", "B start", "A frame", "B frame"));
  // Switching off and on moves A behind B in the frame order, hence "B frame" first below, and
  // brings no second start. Destroy waits until the frame callbacks are over, so both still get
  // that frame.
  a->Get<Witness>()->SetEnabled(false);
  a->Get<Witness>()->SetEnabled(true);
  a->Destroy();
  Step();
  EXPECT_THAT(TakeStory(), ElementsAre("A disable", "A enable", "B frame", "A frame", "A disable", "B disable",
                                       "A destroy", "B destroy"));
  EXPECT_FALSE(a);
}

TEST_F(CoreTest, ScenesKeepWhatIsKeptAndQuitEndsInstancesFirst) {
  WriteContent("scenes/one.json", R"({"children": [{"name": "Manager", "components": {"Witness": {}}}]})");
  const auto kept = SceneObject::Create("Kept");
  kept->KeepAcrossScenes();
  Scene::Load("one");
  Step();
  EXPECT_TRUE(kept);
  EXPECT_FALSE(host);
  // Level is made by the test and Manager comes from the scene file. On closing, Level must hear
  // both its last callbacks before Manager hears its first.
  Make(R"({"name": "Level", "components": {"Witness": {}}})", Scene::Find("Manager"));
  TakeStory();
  engine.Close();
  EXPECT_THAT(TakeStory(), ElementsAre("Level disable", "Level destroy", "Manager disable", "Manager destroy"));
}

TEST_F(CoreTest, AReferenceThatOutlivesItsTargetIsAFaultNotACrash) {
  const auto target = SceneObject::Create("Target");
  host->Run(host->Follow(target));
  target->DestroyNow();
  // A newcomer made right after the destruction must not be mistaken for the old target.
  SceneObject::Create("TakesItsPlace");
  EXPECT_FALSE(target);
  Step();
  EXPECT_THAT(Faults::Take(), ElementsAre("Host on Host: followed an empty reference"));
}

TEST_F(CoreTest, ARoutineThatEndsItsOwnObjectRunsToItsNextWait) {
  const auto doomed = NewHost();
  host->Run(host->EndOwnObject(false));
  doomed->Run(doomed->EndOwnObject(true));
  Step();
  // If switching off had merely paused the routine, it would now go on and tell its last word.
  host->object->SetActive(true);
  Step(3);
  EXPECT_EQ(host->count, 1);
  EXPECT_FALSE(doomed);
  EXPECT_THAT(TakeStory(), IsEmpty());
}

TEST_F(CoreTest, HandlesNamesAndHosts) {
  // Routines that end at once are awaited in a loop within this one call, so 200,000 of them must
  // not deepen the stack. The handle is empty because nothing is left to run.
  EXPECT_FALSE(host->Run(host->AwaitMany(200'000)));
  host->count = 0;
  // Two routines may share a name, and stopping by name ends both: one step adds 2, the next adds
  // nothing. Disabling the component does not hold them up, and a handle stays set after its
  // routine was stopped.
  const RoutineHandle first = host->Run("count", host->Count());
  host->Run("count", host->Count());
  host->SetEnabled(false);
  Step();
  host->StopRoutine("count");
  Step();
  EXPECT_EQ(host->count, 2);
  EXPECT_TRUE(first);
  first.Stop();

  const auto guest = NewHost();
  // The host runs the guest's routine, yet the routine must end with the guest whose members it
  // uses.
  const RoutineHandle visiting = host->Run(guest->Count());
  guest->object->DestroyNow();
  Step();
  EXPECT_FALSE(visiting.IsRunning());

  host->object->SetActive(false);
  EXPECT_FALSE(host->Run(host->Count()));
}

TEST_F(CoreTest, WaitsEndOnTimeAndInStartOrder) {
  // "a" and "b" fall due on the same step, the sixth. The joiner goes on as soon as "a" ends, so
  // it speaks before "b".
  host->Run(host->Join(host->Run(host->After(0.1f, "a"))));
  host->Run(host->After(0.1f, "b"));
  host->Run(host->After(0, "zero"));
  host->Run(host->Restart());
  EXPECT_THAT(TakeStory(), IsEmpty());
  Step(5);
  EXPECT_THAT(TakeStory(), ElementsAre("zero"));
  Step();
  EXPECT_THAT(TakeStory(), ElementsAre("a", "joined", "b"));
  EXPECT_EQ(host->count, 6);
}

TEST_F(CoreTest, DelayedCallsGoOnWhileHiddenStackAndCancel) {
  host->object->SetActive(false);
  for (int i = 0; i < 2; ++i) host->CallAfter("once", 0.5, [&] { story.emplace_back("once"); });
  // With no delay and no interval it still waits for the first step, then runs once a step. The
  // third run cancels it from within.
  host->CallEvery("tick", 0, 0, [&] {
    if (++host->count == 3) host->CancelCall("tick");
  });
  EXPECT_EQ(host->count, 0);
  Step(2);
  EXPECT_EQ(host->count, 2);
  Pass(1);
  EXPECT_EQ(host->count, 3);
  EXPECT_THAT(TakeStory(), ElementsAre("once", "once"));
  host->CallAfter("late", 0.1, [&] { story.emplace_back("late"); });
  host->object->Destroy();
  Pass(1);
  EXPECT_THAT(TakeStory(), IsEmpty());
}

TEST_F(CoreTest, ListenersMayChangeAndRaiseTheirEvent) {
  Event<int> event;
  const auto second = NewHost(), gone = NewHost();
  // The nested raise no longer reaches the second listener, which was removed, but the outer one,
  // already under way, still does. The destroyed owner is passed over in both.
  event.Add(host.Pointer(), [&](int depth) {
    story.push_back("first " + std::to_string(depth));
    event.Remove(second.Pointer());
    if (gone) gone->object->DestroyNow();
    if (depth == 0) event.Raise(1);
  });
  event.Add(second.Pointer(), [&](int depth) { story.push_back("second " + std::to_string(depth)); });
  event.Add(gone.Pointer(), [&](int) { story.emplace_back("gone"); });
  event.Raise(0);
  EXPECT_THAT(TakeStory(), ElementsAre("first 0", "first 1", "second 0"));
}

TEST_F(CoreTest, RequestsAnswerLaterAndInOrder) {
  // Asked first but answered last, as its lag is a second; the two from workers come with the next
  // step, in the order asked.
  host->Run(host->Ask(Request<int>::Success(1, /*lag=*/1)));
  host->Run(host->Ask(Request<int>::OnWorker([] { return 2; })));
  host->Run(host->Ask(Request<int>::OnWorker([]() -> int { throw std::runtime_error("offline"); })));
  EXPECT_THAT(TakeStory(), IsEmpty());
  Step();
  EXPECT_THAT(TakeStory(), ElementsAre("2", "offline"));
  Pass(1);
  EXPECT_THAT(TakeStory(), ElementsAre("1"));
}

TEST_F(CoreTest, PlacementIsExactUnderTinyAndFlatParents) {
  const auto parent =
      Make(R"({"position": [3, 2, -5], "scale": 0.01, "angle": 90, "children": [{"position": [1, 2, 3]}]})");
  const auto child = parent->Child(0);
  EXPECT_EQ(child->Angle(), 90);
  child->SetPosition(child->Position());
  EXPECT_EQ(child->LocalPosition(), Vec3(1, 2, 3));
  // The world offset of 0.05 upwards is 5 at a scale of 0.01, and lies along the parent's own x
  // axis, which a turn of 90 degrees points up.
  child->SetPosition({3, 2.05f, -5});
  EXPECT_LT(Distance(child->LocalPosition(), {5, 0, 0}), 1e-4);
  child->SetLocalRotation(RotationOf({30, 200, 270}));
  EXPECT_LT(Distance(child->LocalAngles(), {30, 200, 270}), 1e-3);
  // A scale of zero cannot be undone, so no local position moves the child off the parent's spot,
  // and detaching keeps it there.
  parent->SetLocalScale(0);
  child->SetPosition({1, 1, 1});
  child->SetParent({});
  EXPECT_EQ(child->Position(), Vec3(3, 2, -5));
}

TEST_F(CoreTest, ACameraConvertsBothWays) {
  Make(R"({"tag": "MainCamera", "position": [1, 0, -10], "components": {"Camera": {"size": 6}}})");
  // Size 6 is half the height seen, so the top row lies at y = 6. Screen z is the distance from
  // the camera: 0 gives its own plane.
  EXPECT_EQ(Camera::Main()->ScreenToWorld({640, 720, 0}), Vec3(1, 6, -10));
  EXPECT_EQ(Camera::Main()->WorldToScreen({1, -6, 0}), Vec3(640, 0, 10));
}

TEST_F(CoreTest, OneClassDoesNotReshuffleAnother) {
  const int first = Random::For("Cards").Range(0, 1'000'000);
  Random::Rewind();
  Random::For("Dice").Range(0, 6);
  EXPECT_EQ(Random::For("Cards").Range(0, 1'000'000), first);
}

}  // namespace
