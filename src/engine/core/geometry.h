// Vectors, rotations, colours and rectangles, and the little arithmetic that every folder needs.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

/// `x` and `y` are the corner with the least coordinates.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect Between(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }
  static Rect Around(Vec2 centre, Vec2 size) { return Between(centre - size / 2.0f, centre + size / 2.0f); }
  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  bool Overlaps(const Rect& o) const {
    return x <= o.x + o.width && o.x <= x + width && y <= o.y + o.height && o.y <= y + height;
  }
  bool operator==(const Rect&) const = default;
};

/// Tolerates low > high: the low end is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  if (value < low) return low;
  return value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// Every `Lerp` clamps `t` to 0..1 and lands exactly on its ends.
constexpr float Lerp(float from, float to, float t) { return t >= 1 ? to : from + (to - from) * Clamp01(t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return t >= 1 ? to : from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return t >= 1 ? to : from + (to - from) * Clamp01(t); }
Color Lerp(Color from, Color to, float t);
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
float LerpAngle(float from, float to, float t);
/// Where `value` lies between the two, in 0..1.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);
float MoveTowards(float from, float to, float step);
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);

inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
inline float Distance2D(Vec2 a, Vec2 b) { return glm::distance(a, b); }
inline float SquaredLength(Vec3 v) { return glm::dot(v, v); }
/// The zero vector stays zero.
Vec3 Normalized(Vec3 v);
inline Vec3 WithX(Vec3 v, float x) { return {x, v.y, v.z}; }
inline Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
inline Vec3 WithZ(Vec2 v, float z) { return {v, z}; }

/// To the nearest integer, halves to the even one. What no int can hold gives 0.
int RoundToInt(double value);
/// The remainder in 0..count-1, also of a negative value.
int Wrap(int value, int count);

// Angles are in degrees, counter-clockwise.
/// Into 0 <= angle < 360.
float WrapAngle(float degrees);
/// The shortest turn between the two, in -180..180.
float AngleDelta(float from, float to);
/// The direction's angle from the x axis, in -180..180.
float AngleOf(Vec2 direction);
/// The unit vector at that angle; exact at quarter turns.
Vec2 Direction(float degrees);
Vec2 Rotated(Vec2 v, float degrees);
/// Turns about z, then x, then y.
Quat RotationOf(Vec3 angles);
inline Quat RotationAboutZ(float degrees) { return RotationOf({0, 0, degrees}); }
Vec3 AnglesOf(Quat rotation);
float AngleBetween(Quat a, Quat b);
