// ScrollStyle: all that one scroll-wheel lock does differently from another.
#pragma once

struct ScrollStyle {
  enum class Drag { Height, Width, TapsOnly };
  /// Whether the close-up stays open from a press on a wheel until a moment after the release.
  enum class Lock {
    None,
    Wheel,
    /// Any release at all starts that moment again.
    AnyRelease,
  };
  /// When the reaction fires. A replay is the step of a tap that had to wait for the one before it.
  enum class Fires {
    ReleasesAndReplays,
    TapsAndReplays,
    Releases,
    /// Once for each movement, as it starts.
    Movements,
    /// At each release, as mere feedback.
    Simulated,
  };

  Drag drag = Drag::Height;
  Lock lock = Lock::None;
  /// A wheel reports its step when it starts, and not only after a move.
  bool startReport = false;
  Fires fires = Fires::ReleasesAndReplays;
  const char* reaction = "keypadClick";
  /// The wheels take no input while no mini-game is current.
  bool needsMinigame = false;
  /// Waiting taps do not carry a wheel past its solution while the hint plays.
  bool hintStopsReplays = false;
};
