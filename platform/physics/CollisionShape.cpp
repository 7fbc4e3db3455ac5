/*
 * Tests boxes and capsules in world space against each other and against rays. Overlaps picks its
 * test by the two kinds: two boxes compare center offsets axis by axis, while a pair with a
 * capsule comes down to a squared distance from its segment, which WithinSq checks against the
 * radius. Raycast intersects a box slab by slab, and a capsule as two end spheres plus the
 * cylinder between them. The ray math needs a unit direction, and the tests count on the
 * nonnegative extents and radius that Box and Capsule set.
 */
#include "platform/physics/CollisionShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zx {
namespace {
constexpr float kTiny = 1e-12f;

float Component(Vec3 v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

Vec3 ClosestOnSegment(Vec3 p, Vec3 a, Vec3 b) {
  const Vec3 ab = b - a;
  const float len2 = Vec3::Dot(ab, ab);
  // A sphere's segment is a single point; returning it here avoids a division by zero.
  if (len2 < kTiny) return a;
  return a + ab * Clamp01(Vec3::Dot(p - a, ab) / len2);
}

Vec3 ClosestInBox(Vec3 p, Vec3 c, Vec3 h) {
  return {Clamp(p.x, c.x - h.x, c.x + h.x), Clamp(p.y, c.y - h.y, c.y + h.y), Clamp(p.z, c.z - h.z, c.z + h.z)};
}

float PointBoxDistanceSq(Vec3 p, Vec3 c, Vec3 h) {
  const Vec3 d = p - ClosestInBox(p, c, h);
  return Vec3::Dot(d, d);
}

// The squared distance from a box along a segment, f(t) for the point
// a + t (b - a), is convex and piecewise quadratic in t: its pieces change
// where the segment crosses one of the box's face planes. So the minimum is
// at an end of a piece or at the vertex of a piece's parabola, and trying
// those few places finds it exactly.
float SegmentBoxDistanceSq(Vec3 a, Vec3 b, Vec3 c, Vec3 h) {
  const Vec3 d = b - a;
  // Eight slots hold both ends plus at most two face crossings on each of three axes.
  float breaks[8];
  int count = 0;
  breaks[count++] = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const float dc = Component(d, axis);
    if (std::fabs(dc) < kTiny) continue;
    for (float face : {Component(c, axis) - Component(h, axis), Component(c, axis) + Component(h, axis)}) {
      const float t = (face - Component(a, axis)) / dc;
      // Crossings at 0 or 1 are left out, as the ends are in the list already.
      if (t > 0 && t < 1) breaks[count++] = t;
    }
  }
  breaks[count++] = 1;
  for (int i = 1; i < count; ++i)  // at most eight: an insertion sort
    for (int j = i; j > 0 && breaks[j - 1] > breaks[j]; --j) std::swap(breaks[j - 1], breaks[j]);
  // The loop tries only the far end of each piece, so the segment's start has to be tried here.
  float best = PointBoxDistanceSq(a, c, h);
  for (int i = 0; i + 1 < count; ++i) {
    const float t0 = breaks[i], t1 = breaks[i + 1];
    best = std::min(best, PointBoxDistanceSq(Vec3::Lerp(a, b, t1), c, h));
    // Crossing two faces at the same t, at a box edge, leaves an empty piece with no vertex to
    // look for.
    if (t1 - t0 <= 0) continue;
    // On this piece each axis is below, inside or above the box throughout:
    // f(t) = sum over the outside axes of (a + t d - face)^2 = qa t^2 + qb t + const.
    const Vec3 mid = Vec3::Lerp(a, b, (t0 + t1) / 2);
    float qa = 0, qb = 0;
    for (int axis = 0; axis < 3; ++axis) {
      const float lo = Component(c, axis) - Component(h, axis), hi = Component(c, axis) + Component(h, axis);
      const float m = Component(mid, axis);
      // An axis inside the box adds no distance on this piece.
      if (m >= lo && m <= hi) continue;
      const float offset = Component(a, axis) - (m < lo ? lo : hi), dc = Component(d, axis);
      qa += dc * dc;
      qb += 2 * dc * offset;
    }
    // The distance is constant on this piece, so its ends are enough, and dividing by qa would
    // fail.
    if (qa < kTiny) continue;
    // For a box at 0 with half extents 1 and a segment from (0, 3, 0) to (3, 0, 0), the piece from
    // 1/3 to 2/3 has qa 18 and qb -18. The vertex is t = 0.5, at (1.5, 1.5, 0), with squared
    // distance 0.5.
    const float vertex = -qb / (2 * qa);
    if (vertex > t0 && vertex < t1) best = std::min(best, PointBoxDistanceSq(Vec3::Lerp(a, b, vertex), c, h));
  }
  return best;
}

// Closest points of two segments (after Ericson, Real-Time Collision Detection 5.1.9).
float SegmentSegmentDistanceSq(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
  const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = Vec3::Dot(d1, d1), e = Vec3::Dot(d2, d2), f = Vec3::Dot(d2, r);
  float s = 0, t = 0;
  if (a < kTiny && e < kTiny) {
    // both points
  } else if (a < kTiny) {
    t = Clamp01(f / e);
  } else {
    const float c = Vec3::Dot(d1, r);
    if (e < kTiny) {
      s = Clamp01(-c / a);
    } else {
      const float b = Vec3::Dot(d1, d2), denom = a * e - b * b;
      // Parallel segments have no single closest pair, so s starts at 0 and t is worked out from
      // it.
      s = denom > kTiny ? Clamp01((b * f - c * e) / denom) : 0.0f;
      t = (b * s + f) / e;
      // Once t is clamped to an end, the earlier s no longer belongs to it and is solved again for
      // that end point.
      if (t < 0) {
        t = 0;
        s = Clamp01(-c / a);
      } else if (t > 1) {
        t = 1;
        s = Clamp01((b - c) / a);
      }
    }
  }
  const Vec3 d = (p1 + d1 * s) - (p2 + d2 * t);
  return Vec3::Dot(d, d);
}

bool WithinSq(float distanceSq, float reach) {
  // The slop widens the distance before squaring: a reach of 1 accepts squared distances up to
  // about 1.00002.
  const float r = reach + CollisionShape::kContactSlop;
  return distanceSq <= r * r;
}

std::optional<CollisionShape::RayHit> RayBox(Vec3 o, Vec3 d, float maxDistance, Vec3 c, Vec3 h) {
  // The ray is inside the box between the latest entry and the earliest exit over the three slabs.
  // From (-5, 0, 0) along +x, a box at 0 with half extents 1 gives enter 4, exit 6 and normal (-1,
  // 0, 0).
  float enter = -std::numeric_limits<float>::infinity(), exit = std::numeric_limits<float>::infinity();
  int enterAxis = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const float oc = Component(o, axis), dc = Component(d, axis);
    const float lo = Component(c, axis) - Component(h, axis), hi = Component(c, axis) + Component(h, axis);
    // A ray parallel to a slab either misses the box outright or isn't limited by this axis.
    if (std::fabs(dc) < kTiny) {
      if (oc < lo || oc > hi) return std::nullopt;
      continue;
    }
    float t0 = (lo - oc) / dc, t1 = (hi - oc) / dc;
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) enter = t0, enterAxis = axis;
    exit = std::min(exit, t1);
  }
  // A negative enter means the ray starts inside the box or past it. A zero direction leaves enter
  // at minus infinity and finds nothing either.
  if (enter > exit || enter < 0 || enter > maxDistance) return std::nullopt;
  Vec3 normal{};
  const float side = Component(d, enterAxis) > 0 ? -1.0f : 1.0f;
  (enterAxis == 0 ? normal.x : enterAxis == 1 ? normal.y : normal.z) = side;
  return CollisionShape::RayHit{enter, o + d * enter, normal};
}

// Smallest t >= 0 where |o + d t - center| = r, for a ray starting outside.
std::optional<float> RaySphere(Vec3 o, Vec3 d, Vec3 center, float r) {
  const Vec3 m = o - center;
  // With d of length 1 the quadratic loses its leading factor. From (-5, 0, 0) along +x to a unit
  // sphere at 0, b is -5, c is 24, disc is 1 and t is 4.
  const float b = Vec3::Dot(m, d), c = Vec3::Dot(m, m) - r * r;
  if (c > 0 && b > 0) return std::nullopt;
  const float disc = b * b - c;
  if (disc < 0) return std::nullopt;
  const float t = -b - std::sqrt(disc);
  return t >= 0 ? std::optional<float>(t) : std::nullopt;
}

std::optional<CollisionShape::RayHit> RayCapsule(Vec3 o, Vec3 d, float maxDistance, Vec3 a, Vec3 b, float r) {
  // Starts inside must be rejected first: from the middle of a long capsule, the ray would
  // otherwise hit an end sphere from within.
  const Vec3 toOrigin = o - ClosestOnSegment(o, a, b);
  if (Vec3::Dot(toOrigin, toOrigin) < r * r) return std::nullopt;
  std::optional<float> best;
  auto consider = [&](std::optional<float> t) {
    if (t && (!best || *t < *best)) best = t;
  };
  // The part of an end sphere that lies within the capsule is met after the true entry, so keeping
  // the nearest hit discards it.
  consider(RaySphere(o, d, a, r));
  consider(RaySphere(o, d, b, r));
  const Vec3 ab = b - a;
  const float len2 = Vec3::Dot(ab, ab);
  if (len2 > kTiny) {
    // The side of the capsule: the cylinder around the segment, between its ends.
    const Vec3 ao = o - a;
    const Vec3 dPerp = d - ab * (Vec3::Dot(d, ab) / len2);
    const Vec3 oPerp = ao - ab * (Vec3::Dot(ao, ab) / len2);
    const float qa = Vec3::Dot(dPerp, dPerp), qb = 2 * Vec3::Dot(dPerp, oPerp);
    const float qc = Vec3::Dot(oPerp, oPerp) - r * r;
    const float disc = qb * qb - 4 * qa * qc;
    // A ray along the axis has no sideways motion, so only the end spheres can be hit.
    if (qa > kTiny && disc >= 0) {
      const float t = (-qb - std::sqrt(disc)) / (2 * qa);
      // s is where the hit lies along the segment; outside 0..1 the endless cylinder runs past the
      // capsule and the spheres take over.
      const float s = Vec3::Dot(ao + d * t, ab) / len2;
      if (t >= 0 && s >= 0 && s <= 1) consider(t);
    }
  }
  if (!best || *best > maxDistance) return std::nullopt;
  const Vec3 point = o + d * *best;
  return CollisionShape::RayHit{*best, point, (point - ClosestOnSegment(point, a, b)).Normalized()};
}
}  // namespace

CollisionShape CollisionShape::Box(Vec3 center, Vec3 halfExtents) {
  CollisionShape s;
  s.kind = Kind::Box;
  s.center = center;
  // Negative extents would put each low face above its high one and upset the clamping and slab
  // tests.
  s.halfExtents = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
  return s;
}

CollisionShape CollisionShape::Capsule(Vec3 a, Vec3 b, float radius) {
  CollisionShape s;
  s.kind = Kind::Capsule;
  s.a = a;
  s.b = b;
  s.center = (a + b) * 0.5f;
  s.radius = std::max(0.0f, radius);
  return s;
}

bool CollisionShape::Overlaps(const CollisionShape& o) const {
  if (kind == Kind::Box && o.kind == Kind::Box) {
    const Vec3 d = center - o.center, h = halfExtents + o.halfExtents;
    return std::fabs(d.x) <= h.x + kContactSlop && std::fabs(d.y) <= h.y + kContactSlop &&
           std::fabs(d.z) <= h.z + kContactSlop;
  }
  if (kind == Kind::Box) return WithinSq(SegmentBoxDistanceSq(o.a, o.b, center, halfExtents), o.radius);
  if (o.kind == Kind::Box) return WithinSq(SegmentBoxDistanceSq(a, b, o.center, o.halfExtents), radius);
  return WithinSq(SegmentSegmentDistanceSq(a, b, o.a, o.b), radius + o.radius);
}

std::optional<CollisionShape::RayHit> CollisionShape::Raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
  if (maxDistance < 0) return std::nullopt;
  return kind == Kind::Box ? RayBox(origin, direction, maxDistance, center, halfExtents)
                           : RayCapsule(origin, direction, maxDistance, a, b, radius);
}

float CollisionShape::Bottom() const {
  return kind == Kind::Box ? center.y - halfExtents.y : std::min(a.y, b.y) - radius;
}

}  // namespace zx
