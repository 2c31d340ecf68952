/*
 * Blends, steps and wraps numbers, vectors, angles and rotations. Angle differences and directions
 * first go through `WrapAngle`, which brings any finite angle into one turn, and `RotationOf` and
 * `AnglesOf` convert between degrees about the axes and quaternions.
 */
#include "engine/core/geometry.h"

#include <limits>
#include <stdexcept>

Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Lerp(Quat from, Quat to, float t) {
  // A quaternion and its negative are the same rotation; flipping the sign makes the blend take
  // the shorter way.
  if (glm::dot(from, to) < 0) to = -to;
  return glm::normalize(glm::lerp(from, to, Clamp01(t)));
}

Quat Slerp(Quat from, Quat to, float t) { return t >= 1 ? to : glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float LerpAngle(float from, float to, float t) { return from + AngleDelta(from, to) * Clamp01(t); }

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  // Flat at both ends: t = 0.25 becomes 0.0625 * 2.5 = 0.15625.
  return Lerp(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float step) {
  // Landing on `to` within the last step prevents overshoot. A negative step moves away from `to`.
  return std::abs(to - from) <= step ? to : from + std::copysign(1.0f, to - from) * step;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
  return Distance(from, to) <= step ? to : from + Normalized(to - from) * step;
}

Vec3 Normalized(Vec3 v) {
  constexpr float kShortest = 1e-5f;
  const float length = glm::length(v);
  return length > kShortest ? v / length : Vec3(0);
}

int RoundToInt(double value) {
  // NaN fails the comparison, so it gives 0 too.
  return std::abs(value) < std::numeric_limits<int>::max() ? static_cast<int>(std::nearbyint(value)) : 0;
}

int Wrap(int value, int count) {
  if (count <= 0) throw std::out_of_range("cannot wrap into an empty range");
  // The remainder takes the sign of `value`: -1 % 5 is -1, which becomes 4.
  const int rest = value % count;
  return rest < 0 ? rest + count : rest;
}

float WrapAngle(float degrees) {
  if (degrees >= 0 && degrees < 360) return degrees;
  float angle = std::fmod(degrees, 360.0f);
  if (angle < 0) angle += 360;
  // A tiny negative angle plus 360 can round to 360 itself, which has to become 0.
  return angle > 0 && angle < 360 ? angle : 0;
}

float AngleDelta(float from, float to) {
  // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20. A half turn stays 180.
  const float delta = WrapAngle(to - from);
  return delta > 180 ? delta - 360 : delta;
}

float AngleOf(Vec2 direction) { return static_cast<float>(glm::degrees(std::atan2<double>(direction.y, direction.x))); }

Vec2 Direction(float degrees) {
  degrees = WrapAngle(degrees);
  // Quarter turns are spelled out because sine and cosine of rounded radians miss 0 slightly.
  if (degrees == 0) return {1, 0};
  if (degrees == 90) return {0, 1};
  if (degrees == 180) return {-1, 0};
  if (degrees == 270) return {0, -1};
  const double radians = glm::radians<double>(degrees);
  return {std::cos(radians), std::sin(radians)};
}

Vec2 Rotated(Vec2 v, float degrees) {
  const Vec2 d = Direction(degrees);
  return {v.x * d.x - v.y * d.y, v.x * d.y + v.y * d.x};
}

Quat RotationOf(Vec3 angles) {
  // Half angles, as a quaternion holds the cosine and sine of half its turn.
  const Vec2 x = Direction(angles.x / 2), y = Direction(angles.y / 2), z = Direction(angles.z / 2);
  return Quat(y.x, 0, y.y, 0) * Quat(x.x, x.y, 0, 0) * Quat(z.x, 0, 0, z.y);
}

Vec3 AnglesOf(Quat rotation) {
  // A float rotation is good for about four decimals of a degree; rounding to those gives 90 back as 90.
  const auto tidy = [](double radians) {
    return WrapAngle(static_cast<float>(std::round(glm::degrees(radians) * 1e4) / 1e4));
  };
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const double sinX = Clamp(-m[2][1], -1, 1);
  // With x at 90 or -90, y and z turn about the same line, so z is set to 0 and y carries the
  // whole turn.
  if (std::abs(sinX) > 1 - 1e-10) return {tidy(std::asin(sinX)), tidy(std::atan2(-m[0][2], m[0][0])), 0};
  return {tidy(std::asin(sinX)), tidy(std::atan2(m[2][0], m[2][2])), tidy(std::atan2(m[0][1], m[1][1]))};
}

float AngleBetween(Quat a, Quat b) {
  constexpr float kSame = 0.999999f;
  // The absolute value treats a quaternion and its negative as equal. Rounding can push the
  // product above 1, where `acos` gives NaN, so the cutoff comes first.
  const float dot = std::abs(glm::dot(a, b));
  return dot > kSame ? 0 : glm::degrees(2 * std::acos(dot));
}
