/*
 * Plays a game inside this process by changing its input feed and stepping it by hand. Start fixes
 * the clock, the random seed and the screen before it builds the Application. Gestures then
 * alternate InputFeed changes with Step, which turns a fault in the game into a PlayError. Traced
 * events pile up in happenings until the next gesture clears them, and Happened searches that
 * list. utcNow carries the time over from one run to the next, and finishing holds the one piece
 * of shot work that may be under way.
 */
#include "playtest/driver.h"

#include "app/application.h"
#include "app/build_info.h"
#include "engine/core/camera.h"
#include "engine/input/input.h"
#include "engine/render/window/offscreen.h"
#include "platform/settings.h"

using namespace std::chrono_literals;

namespace {

/// A Wednesday noon.
constexpr Moment kFirstDay = std::chrono::sys_days(2025y / 3 / 12) + 12h;
constexpr int kPatienceSeconds = 30;
constexpr int kTapSteps = 3;
/// A finger rests before it moves and before it lifts, so that nothing is flung.
constexpr int kRestSteps = 4;
constexpr float kDegreesPerStep = 3;
constexpr float kPinchGap = 100, kPinchPerNotch = 10;
constexpr int kPinchSteps = 10;

// Rounds, so less than half a step gives 0: Wait then does nothing, while Move still takes one
// step.
int StepsIn(double seconds) { return RoundToInt(seconds * Clock::kStepsPerSecond); }

}  // namespace

Driver::Driver(Options chosen) : options(std::move(chosen)), utcNow(kFirstDay) {
  if (options.dataFolder.empty()) {
    options.dataFolder = ownDataFolder.Path();
    // So that scripts play alike on every machine. A script can say otherwise.
    Settings::Store(options.dataFolder, "reachability", "local");
  }
  if (options.contentFolder.empty()) options.contentFolder = std::filesystem::path(kSourceFolder) / "content";
  // Faults left from before this driver must not fail its script.
  Faults::Take();
  Trace::Watch([this](std::string_view kind, std::string_view what) { happenings.emplace_back(kind, what); });
}

// The game goes first, while the trace callback, which holds this, and happenings still stand. It
// is wait() and not get(), since get() would throw a stored failure out of a destructor.
Driver::~Driver() {
  application.reset();
  if (finishing.valid()) finishing.wait();
  Trace::Watch({});
}

void Driver::Start() {
  if (application) throw PlayError("the game is running already");
  Clock::Replace(utcNow);
  Random::FixSeed(options.seed);
  Screen::Resize(options.width, options.height);
  InputFeed::SetTouchScreen(options.touch);
  // After the last view has closed: views are opened and closed one at a time.
  if (finishing.valid()) finishing.get();
  // Opened while the game loads. A view that no shot has taken yet is kept for the next run.
  if (!options.shotsFolder.empty() && !comingView.valid()) comingView = Offscreen::OpenAside();
  Application::Options launch;
  launch.dataFolder = options.dataFolder;
  launch.contentFolder = options.contentFolder;
  launch.firstScene = options.firstScene;
  application = std::make_unique<Application>(launch);
  FailOnFaults();
}

std::unique_ptr<Offscreen> Driver::NewView() {
  if (finishing.valid()) finishing.get();
  // get() empties the future, so one call takes the view opened aside and later ones open their
  // own.
  return comingView.valid() ? comingView.get() : std::make_unique<Offscreen>();
}

void Driver::FinishAside(std::future<void> work) {
  if (finishing.valid()) finishing.get();
  finishing = std::move(work);
}

void Driver::Quit() {
  // Read before the game goes. The next Start begins a second after this end.
  if (application) utcNow = Clock::UtcNow() + 1s;
  application.reset();
  if (finishing.valid()) finishing.get();
  pressed = false;
  if (afterQuit) afterQuit();
  FailOnFaults();
}

void Driver::Away(double seconds) {
  if (!application) {
    // With no game there is no clock to skip, so the time is added to what the next Start begins
    // with.
    utcNow += std::chrono::round<Ticks>(std::chrono::duration<double>(seconds));
    return;
  }
  application->SetFocused(false);
  application->SetPaused(true);
  Clock::Skip(seconds);
  application->SetPaused(false);
  application->SetFocused(true);
  Step();
}

void Driver::Step() {
  if (!application) throw PlayError("the game is not running");
  application->Step();
  if (afterStep) afterStep();
  FailOnFaults();
}

void Driver::FailOnFaults() {
  if (Faults::Any()) throw PlayError("fault in " + Faults::Take().front());
}

void Driver::Wait(double seconds) {
  for (int i = StepsIn(seconds); i > 0; --i) Step();
}

void Driver::WaitUntil(const std::function<bool()>& holds, std::string_view what) {
  // Tested before each step and once more after the last, so a condition that holds already costs
  // no step.
  for (int left = StepsIn(kPatienceSeconds); !holds(); --left) {
    if (left == 0) throw PlayError(fmt::format("waited {} s in vain for: {}", kPatienceSeconds, what));
    Step();
  }
}

bool Driver::Happened(std::string_view kind, std::string_view what, bool whole) const {
  return std::ranges::any_of(happenings, [&](const auto& happening) {
    return happening.first == kind &&
           (whole ? happening.second == what : happening.second.find(what) != std::string::npos);
  });
}

void Driver::Press(Vec2 point) {
  if (pressed) throw PlayError("the pointer is down already");
  if (beforePress) beforePress();
  BeginGesture();
  if (options.touch) {
    InputFeed::SetFinger(0, point, Touch::Phase::Began);
  } else {
    // The mouse has to get there first, in a step of its own; a finger simply appears at the
    // point.
    Move(point);
    InputFeed::SetButton(MouseButton::Left, true);
  }
  pointer = point;
  pressed = true;
  Step();
}

void Driver::Move(Vec2 point, double seconds) {
  const Vec2 from = pointer;
  const int steps = std::max(StepsIn(seconds), 1);
  for (int i = 1; i <= steps; ++i) {
    pointer = Lerp(from, point, static_cast<float>(i) / static_cast<float>(steps));
    options.touch ? InputFeed::SetFinger(0, pointer, Touch::Phase::Moved) : InputFeed::MoveMouse(pointer);
    Step();
  }
}

void Driver::Release() {
  options.touch ? InputFeed::SetFinger(0, pointer, Touch::Phase::Ended)
                : InputFeed::SetButton(MouseButton::Left, false);
  pressed = false;
  Step();
  if (afterRelease) afterRelease();
}

void Driver::Zoom(float amount) {
  BeginGesture();
  const Vec2 centre = Screen::Size() / 2.0f;
  if (!options.touch) Move(centre);
  // Twelve passes: on touch one to set the fingers down, ten to move and one to lift. The wheel
  // turns by a tenth in each of the first ten.
  for (int i = 0; i <= kPinchSteps + 1; ++i) {
    const float progress = Clamp01(static_cast<float>(i) / kPinchSteps);
    if (options.touch) {
      // An amount of 2 spreads the fingers from 100 to 120 pixels apart, and -2 starts at 120 and
      // closes to 100, so the gap never falls below kPinchGap.
      const float spread = kPinchPerNotch * amount * (amount > 0 ? progress : progress - 1);
      const auto phase = i == 0 ? Touch::Phase::Began : i > kPinchSteps ? Touch::Phase::Ended : Touch::Phase::Moved;
      InputFeed::SetFinger(0, centre - Vec2(kPinchGap + spread, 0) / 2.0f, phase);
      InputFeed::SetFinger(1, centre + Vec2(kPinchGap + spread, 0) / 2.0f, phase);
    } else if (i < kPinchSteps) {
      InputFeed::TurnWheel(amount / kPinchSteps);
    }
    Step();
  }
  Step();
}

void Driver::TapAt(Vec2 point) {
  Press(point);
  // Press has already taken the first of the three steps.
  for (int i = 1; i < kTapSteps; ++i) Step();
  Release();
}

void Driver::Tap(const std::string& target) { TapAt(Reach(target)); }

void Driver::Drag(const std::string& from, const std::string& to, double seconds) {
  // Pan to the goal first: what is dragged is often in the bar, which is always in view.
  Reach(to);
  // Reaching the start may pan the view, so the goal is aimed at after it.
  const Vec2 start = Reach(from), goal = Aim(to);
  // A hint may move the view under the finger, and a player would follow.
  const Ref<Camera> camera = Camera::Main();
  const Vec3 worldGoal = camera ? camera->ScreenToWorld({goal, 0}) : Vec3(0);
  const Mat4 viewAtStart = camera ? camera->object->WorldMatrix() : Mat4(1);
  Press(start);
  Wait(kRestSteps * Clock::kStep);
  Move(goal, seconds);
  for (int i = 0; i < kRestSteps; ++i) {
    // Each pass takes one step, so this loop is also the rest before the lift.
    Move(camera && camera->object->WorldMatrix() != viewAtStart ? ScreenPointOf(worldGoal) : goal);
  }
  Release();
}

void Driver::Turn(const std::string& target, const std::string& pivot, float degrees) {
  const Vec2 start = Reach(target), centre = Aim(pivot);
  Press(start);
  Wait(kRestSteps * Clock::kStep);
  // A turn of 180 degrees takes at least 60 steps, and a small one as long as an ordinary drag.
  const int steps = std::max(RoundToInt(std::abs(degrees) / kDegreesPerStep), StepsIn(kDragSeconds));
  for (int i = 1; i <= steps; ++i)
    Move(centre + Rotated(start - centre, degrees * static_cast<float>(i) / static_cast<float>(steps)));
  Wait(kRestSteps * Clock::kStep);
  Release();
}
