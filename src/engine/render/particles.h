// Particles: sparkles, smoke, bubbles and confetti.
#pragma once

#include <optional>

#include "engine/render/gradient.h"
#include "engine/render/renderer.h"

/// Each particle's whole flight follows from its number and the time, so a step only moves a clock and nothing is
/// computed unless it is drawn. Particles move with the object. A pair of numbers is a range to pick from.
class Particles : public Renderer {
 public:
  static void Describe(ClassInfo<Particles>& info);

  void Validate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void Draw(DrawList& list) override;

  /// Starts afresh.
  void Play();
  /// Makes no more; those under way live on.
  void Stop();
  /// Some are under way or still to come.
  bool IsPlaying() const;

  /// With none they are soft round dots.
  Picture image;
  bool playOnEnable = true;
  /// How many appear at the start, and how many each second after it.
  int burst = 0;
  float rate = 10;
  /// Seconds for which they keep coming; without it, for ever.
  std::optional<float> duration;
  /// They appear anywhere in a box of this size round the object.
  Vec2 area{0, 0};
  Vec2 life{1, 1};         ///< Seconds.
  Vec2 direction{0, 360};  ///< Degrees from the x axis.
  Vec2 speed{1, 1};        ///< Units a second.
  Vec2 gravity{0, 0};
  Vec2 size{0.3f, 0.3f};  ///< Width in units.
  /// The size at the end of its life, as a multiple of the first.
  float growth = 1;
  Vec2 spin{0, 0};  ///< Degrees a second.
  /// Over its life. Each also fades in and out at the ends.
  Gradient gradient;
  float simulationSpeed = 1;

 private:
  void DrawParticle(DrawList& list, int64_t number, float age) const;
  /// The time at which the last one appears.
  double LastBirth() const;

  bool started = false;
  double time = 0;
  std::optional<double> stoppedAt;
  uint64_t seed = 0;
};
