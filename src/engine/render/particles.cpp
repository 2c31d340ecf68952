/*
 * Draws particles without storing any: Play picks a seed and sets the clock to zero, OnFrame
 * advances the clock, and Draw works out which numbers can be alive and hands each with its age to
 * DrawParticle. There the seed and number feed a small generator that yields the same life, path
 * and size on every frame. Changing a range while playing therefore alters particles already in
 * flight.
 */
#include "engine/render/particles.h"

#include <limits>

#include "engine/assets/describe.h"
#include "engine/render/draw_list.h"
#include "engine/render/pictures/bitmap.h"

namespace {

constexpr int kMaxParticles = 2000;
// Parts of a life.
constexpr float kFadeIn = 0.1f;
constexpr float kFadeOut = 0.4f;

/// The same numbers every time for the same seed (SplitMix64).
class Dice {
 public:
  explicit Dice(uint64_t seed) : state(seed) {}

  float Within(Vec2 range) {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    // The top 24 bits fit a float exactly, so the fraction runs from 0 to just under 1.
    return Lerp(range.x, range.y, static_cast<float>(bits >> 40) / (1 << 24));
  }

 private:
  uint64_t state;
};

Picture MakeSoftDot() {
  constexpr int kSide = 32;
  Bitmap dot(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const float fromCentre = glm::length((Vec2(x, y) + 0.5f) / (kSide / 2.0f) - 1.0f);
      // The multiplication copies one byte into all four channels, 0x80 becoming 0x80808080, which
      // is white with premultiplied alpha.
      dot.Row(y)[x] = 0x01010101u * static_cast<uint32_t>(255 * (1 - glm::smoothstep(0.3f, 1.0f, fromCentre)));
    }
  }
  return Picture(std::move(dot));
}

const Picture& SoftDot() {
  static const Picture dot = MakeSoftDot();
  return dot;
}

}  // namespace

REGISTER_CLASS(Particles, Renderer);

void Particles::Describe(ClassInfo<Particles>& info) {
  info.Field("image", &Particles::image)
      .Field("playOnEnable", &Particles::playOnEnable)
      .Field("burst", &Particles::burst)
      .Field("rate", &Particles::rate)
      .Field("duration", &Particles::duration)
      .Field("area", &Particles::area)
      .Field("life", &Particles::life)
      .Field("direction", &Particles::direction)
      .Field("speed", &Particles::speed)
      .Field("gravity", &Particles::gravity)
      .Field("size", &Particles::size)
      .Field("growth", &Particles::growth)
      .Field("spin", &Particles::spin)
      .Field("gradient", &Particles::gradient)
      .Field("simulationSpeed", &Particles::simulationSpeed)
      .Operation("Play", &Particles::Play)
      .Operation("Stop", &Particles::Stop);
}

void Particles::Validate() {
  if (life.x <= 0 || life.y < life.x) throw ContentError("\"life\" is a range of seconds above 0, the least first");
  // A rate of 10 and a longest life of 2 seconds keep about 20 alive, to which the burst is added.
  if (burst < 0 || rate < 0 || static_cast<float>(burst) + rate * life.y > kMaxParticles) {
    throw ContentError(fmt::format("there can be 0 to {} particles at a time", kMaxParticles));
  }
}

void Particles::OnEnable() {
  Renderer::OnEnable();
  if (playOnEnable) Play();
}

void Particles::OnDisable() {
  Renderer::OnDisable();
  started = false;
}

void Particles::OnFrame() { time += Clock::Delta() * std::max(simulationSpeed, 0.0f); }

void Particles::Play() {
  started = true;
  time = 0;
  stoppedAt.reset();
  // The random part fills the upper half, leaving the lower 32 bits for the particle's number.
  seed = static_cast<uint64_t>(Rng().Range(0, std::numeric_limits<int>::max())) << 32;
}

void Particles::Stop() {
  // A second call keeps the first stopping time; otherwise particles would appear in the gap
  // between them.
  if (!stoppedAt) stoppedAt = time;
}

bool Particles::IsPlaying() const { return started && time < LastBirth() + life.y; }

double Particles::LastBirth() const {
  constexpr float kNever = std::numeric_limits<float>::infinity();
  // With no rate there is only the burst, born at time 0. Otherwise the earlier of the stop and
  // the duration counts.
  return rate > 0 ? std::min<double>(stoppedAt.value_or(kNever), duration.value_or(kNever)) : 0;
}

void Particles::Draw(DrawList& list) {
  if (!IsPlaying()) return;
  for (int i = 0; i < burst; ++i) DrawParticle(list, i, static_cast<float>(time));
  if (rate <= 0) return;
  // At time 5, with a rate of 10 and a longest life of 2, numbers 30 to 50 are tried; anything
  // older must be dead.
  const auto oldest = static_cast<int64_t>(std::max(time - life.y, 0.0) * rate);
  const auto newest = static_cast<int64_t>(std::min(time, LastBirth()) * rate);
  for (int64_t i = oldest; i <= newest; ++i) {
    // Numbers start after the burst's, so no two particles share a seed. The subtraction is done
    // in double to keep ages exact when the clock has run long.
    DrawParticle(list, burst + i, static_cast<float>(time - static_cast<double>(i) / rate));
  }
}

void Particles::DrawParticle(DrawList& list, int64_t number, float age) const {
  // The order of the draws below is part of the result: one inserted early changes every value
  // after it.
  Dice dice(seed + static_cast<uint64_t>(number));
  const float t = age / dice.Within(life);
  if (t >= 1) return;

  const Vec2 birthplace = Vec2{dice.Within({-1, 1}), dice.Within({-1, 1})} * area / 2.0f;
  const Vec2 heading = Direction(dice.Within(direction));
  const Vec2 centre = birthplace + heading * dice.Within(speed) * age + gravity * age * age / 2.0f;
  const float firstAngle = spin == Vec2(0) ? 0 : dice.Within({0, 360});
  const float angle = firstAngle + dice.Within(spin) * age;
  const Picture& picture = image ? image : SoftDot();
  // Dividing by the width keeps the proportions: a picture of 200 x 100 at size 0.3 is 0.3 by 0.15
  // units.
  const Vec2 half = picture.Size() / picture.Size().x * dice.Within(size) * Lerp(1.0f, growth, t) / 2.0f;
  Color tint = gradient.At(t);
  // At t = 0.05 the alpha is halved by the fade in, and at t = 0.8 by the fade out.
  tint.a *= std::min({t / kFadeIn, (1 - t) / kFadeOut, 1.0f});

  const auto corner = [&](float u, float v) {
    return Vertex{Vec3(centre + Rotated((Vec2(u, v) * 2.0f - 1.0f) * half, angle), 0), {u, v}, tint};
  };
  list.DrawTriangles(picture,
                     std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)});
}
