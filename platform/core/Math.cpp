/*
 * Converts between degrees and quaternions and rotates vectors, with every angle it returns
 * brought into one turn.
 */
#include "platform/core/Math.h"

namespace zx {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  // A tiny negative such as -0.0001 has become 359.9999 by now, or even 360 through rounding; both
  // turn into 0.
  if (r >= 359.9995f) r = 0.0f;
  return r;
}
}  // namespace

Quat Quat::AngleAxis(float deg, Vec3 axis) {
  const Vec3 a = axis.Normalized();
  const float half = deg * kDegToRad * 0.5f;
  const float s = std::sin(half);
  return {a.x * s, a.y * s, a.z * s, std::cos(half)};
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
  return AngleAxis(yDeg, Vec3::Up()) * AngleAxis(xDeg, Vec3::Right()) * AngleAxis(zDeg, Vec3::Forward());
}

Vec3 Quat::Rotate(Vec3 v) const {
  const Vec3 u{x, y, z};
  // t is twice the cross product of u and v, which spares building a matrix; the result holds for
  // a unit quaternion.
  const Vec3 t = Vec3{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x} * 2.0f;
  const Vec3 c{u.y * t.z - u.z * t.y, u.z * t.x - u.x * t.z, u.x * t.y - u.y * t.x};
  return v + t * w + c;
}

Vec3 Quat::EulerAngles() const {
  // Inverse of Euler(): y (yaw), x (pitch), z (roll).
  const float sinX = 2.0f * (w * x - y * z);
  float ex;
  // Rounding can push sinX past 1, where asin gives NaN; a pitch of -90 leaves as 270.
  if (std::fabs(sinX) >= 1.0f) {
    ex = std::copysign(90.0f, sinX);
  } else {
    ex = std::asin(sinX) * kRadToDeg;
  }
  const float ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y)) * kRadToDeg;
  const float ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z)) * kRadToDeg;
  return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

}  // namespace zx
