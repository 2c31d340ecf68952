/*
 * Computes how far along an eased move is. Ease clamps the time and picks the curve: ease-in kinds
 * call their function directly, while Out and InOut derive the other two forms from it and hand on
 * its shape numbers. The functions rely on that clamp, since Expo gives 1/1024 at 0 and Circ has
 * no real value beyond 1.
 */
#include "engine/animation/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158F;  // Swings a tenth past the end.
// InOut halves the swing of each side, so Back has to go about a fifth too far here for a tenth of
// the whole.
constexpr float kTwoWayOvershoot = kOvershoot * 1.525F;
constexpr float kElasticPeriod = 0.3F;
constexpr float kTwoWayElasticPeriod = kElasticPeriod * 1.5F;

// Each family is given by its ease-in; the other two forms are mirror images of that.
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Quint(float t) { return Quart(t) * t; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }
float Back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }
float Elastic(float t, float period) { return Expo(t) * std::cos((t - 1) * 2 * kPi / period); }

// Four parabolas, each a quarter as high as the one before.
float Bounce(float t) {
  // Runs backwards, from 2.75 at the start to 0 at the end, where the tallest parabola reaches 1.
  // Neighbours meet at 0: at x = 2 both 1/4 - 0.25 and 1/16 - 0.0625 vanish.
  const float x = (1 - t) * 2.75F;
  if (x < 1) return 1 - Quad(x);
  if (x < 2) return 1 / 4.0F - Quad(x - 1.5F);
  if (x < 2.5F) return 1 / 16.0F - Quad(x - 2.25F);
  return 1 / 64.0F - Quad(x - 2.625F);
}

float Spring(float t) {
  // The power fades the wobble to 0 at the end. It needs t no greater than 1, as a negative base
  // would give NaN.
  const float wobble = std::sin(kPi * t * (0.2F + 2.5F * Cubic(t))) * std::pow(1 - t, 2.2F);
  return (wobble + t) * (1 + 1.2F * (1 - t));
}

// Plays the ease-in backwards and upside down: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(auto in, float t, auto... shape) { return 1 - in(1 - t, shape...); }

// Each half covers half the way, and they meet at 0.5: Quad gives 0.125 at 0.25 and 0.875 at 0.75.
float InOut(auto in, float t, auto... shape) {
  return t < 0.5F ? in(2 * t, shape...) / 2 : 1 - in(2 - 2 * t, shape...) / 2;
}

}  // namespace

float Ease(Easing easing, float t) {
  // Put this way round, the test also turns NaN into 0.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  using enum Easing;
  // clang-format off
  switch (easing) {
    case EaseInQuad: return Quad(t);
    case EaseOutQuad: return Out(Quad, t);
    case EaseInOutQuad: return InOut(Quad, t);
    case EaseInCubic: return Cubic(t);
    case EaseOutCubic: return Out(Cubic, t);
    case EaseInOutCubic: return InOut(Cubic, t);
    case EaseInQuart: return Quart(t);
    case EaseOutQuart: return Out(Quart, t);
    case EaseInOutQuart: return InOut(Quart, t);
    case EaseInQuint: return Quint(t);
    case EaseOutQuint: return Out(Quint, t);
    case EaseInOutQuint: return InOut(Quint, t);
    case EaseInSine: return Sine(t);
    case EaseOutSine: return Out(Sine, t);
    case EaseInOutSine: return InOut(Sine, t);
    case EaseInExpo: return Expo(t);
    case EaseOutExpo: return Out(Expo, t);
    case EaseInOutExpo: return InOut(Expo, t);
    case EaseInCirc: return Circ(t);
    case EaseOutCirc: return Out(Circ, t);
    case EaseInOutCirc: return InOut(Circ, t);
    case Linear: return t;
    // Inside the switch the plain name is the enumerator; `::` reaches the function.
    case Spring: return ::Spring(t);
    case EaseInBounce: return Bounce(t);
    case EaseOutBounce: return Out(Bounce, t);
    case EaseInOutBounce: return InOut(Bounce, t);
    case EaseInBack: return Back(t, kOvershoot);
    case EaseOutBack: return Out(Back, t, kOvershoot);
    case EaseInOutBack: return InOut(Back, t, kTwoWayOvershoot);
    case EaseInElastic: return Elastic(t, kElasticPeriod);
    case EaseOutElastic: return Out(Elastic, t, kElasticPeriod);
    case EaseInOutElastic: return InOut(Elastic, t, kTwoWayElasticPeriod);
  }
  // clang-format on
  return t;
}
