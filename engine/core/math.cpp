/*
 * Rotation, interpolation and damping helpers on top of glm. Angles come in and go out in degrees
 * and turn into radians only around the trigonometric calls. The larger functions are built from
 * the small ones: turning one rotation towards another measures the angle and then interpolates,
 * and the angle helpers for single numbers all rest on wrapping a difference into one turn. Many
 * functions test for zero lengths first and return a fixed result instead of dividing.
 */
#include "engine/core/math.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Quat AngleAxis(float degrees, Vec3 axis) {
    const float len = glm::length(axis);
    if (len < 1e-9f) return kIdentity;
    return glm::angleAxis(degrees * kDeg2Rad, axis / len);
}

Quat Euler(float x, float y, float z) {
    return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward);
}

namespace {
// fmod keeps the sign, so -90 stays -90 and becomes 270 here. A tiny negative value plus 360 can
// round to exactly 360, which the second test brings back to 0.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
}  // namespace

Vec3 EulerAngles(const Quat& q) {
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const Mat3 m = glm::mat3_cast(glm::normalize(q));
    // This element is the Y part of the rotated forward axis, which equals -sin(x). Rounding can
    // push it just past 1, where asin would give NaN, hence the clamp.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y;
    float z;
    // Both pairs below carry a common factor cos(x), which cancels inside atan2 but vanishes near
    // 90 degrees, leaving nothing to measure.
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: Y and Z turn about the same axis; put it all in Y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    // asin gives -90 to 90, so an X of -30 comes out as 330.
    return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Vec3 Forward(const Quat& q) { return q * kForward; }
Vec3 Right(const Quat& q) { return q * kRight; }
Vec3 Up(const Quat& q) { return q * kUp; }

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    if (glm::length(a) < 1e-9f || glm::length(b) < 1e-9f) return kIdentity;
    const float d = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
    if (d > 0.999999f) return kIdentity;
    // Opposite directions have no unique axis and their cross product vanishes. Any perpendicular
    // axis will do for a half turn: one from X, or from Y when the direction itself lies along X.
    if (d < -0.999999f) {
        Vec3 axis = glm::cross(kRight, a);
        if (glm::length(axis) < 1e-6f) axis = glm::cross(kUp, a);
        return AngleAxis(180.0f, axis);
    }
    return AngleAxis(std::acos(d) * kRad2Deg, glm::cross(a, b));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const float len = glm::length(forward);
    if (len < 1e-9f) return kIdentity;
    const Vec3 f = forward / len;
    Vec3 r = glm::cross(up, f);
    // A forward parallel to `up` leaves no sideways axis, so the shortest turn from +Z is used and
    // `up` plays no part.
    if (glm::length(r) < 1e-6f) return FromToRotation(kForward, f);
    r = glm::normalize(r);
    // The up axis is computed again, since the given `up` need not be perpendicular to the
    // forward. The three axes then form the columns of a pure rotation.
    const Vec3 u = glm::cross(f, r);
    Mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

// The dot product is the cosine of half the angle, hence the factor 2. Its absolute value is taken
// because q and -q are the same rotation. Angles below roughly 0.16 degrees come out as 0.
float Angle(const Quat& a, const Quat& b) {
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * kRad2Deg;
}

float Angle(Vec3 a, Vec3 b) {
    const float denom = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denom < 1e-15f) return 0.0f;
    return std::acos(std::clamp(glm::dot(a, b) / denom, -1.0f, 1.0f)) * kRad2Deg;
}

// The cross product shows the side: from +Z to +X about +Y gives +90, the reverse gives -90.
float SignedAngle(Vec3 a, Vec3 b, Vec3 axis) {
    const float unsignedAngle = Angle(a, b);
    return glm::dot(axis, glm::cross(a, b)) < 0.0f ? -unsignedAngle : unsignedAngle;
}

// Negating `b` keeps its rotation but selects the shorter arc. A `t` outside 0 to 1 continues past
// the ends.
Quat SlerpUnclamped(const Quat& a, const Quat& b, float t) {
    Quat end = b;
    if (glm::dot(a, b) < 0.0f) end = -b;
    return glm::normalize(glm::slerp(a, end, t));
}

Quat Slerp(const Quat& a, const Quat& b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

// With 90 degrees between them and a limit of 30, t is 1/3. An angle measured as 0 returns `to`
// itself, which also avoids the division. A negative limit turns away from `to`.
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle < 1e-6f) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Vec3 RotateAround(Vec3 point, Vec3 pivot, Vec3 axis, float degrees) {
    return pivot + AngleAxis(degrees, axis) * (point - pivot);
}

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
Color LerpColor(Color a, Color b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

// Also works for a falling range: from 10 to 0, the value 2.5 gives 0.75.
float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

// Takes the short way round and does not wrap the result: halfway from 350 to 10 is 360.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    const Vec3 d = target - current;
    const float dist = glm::length(d);
    if (dist <= maxDelta || dist < 1e-9f) return target;
    return current + d / dist * maxDelta;
}

// The target is first moved to the nearest equivalent angle. From 350 towards 10 with a step of 5,
// the goal becomes 370 and the result 355, not a walk back through 180.
float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

// From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

// floor rounds down for negative values too, so -30 with length 360 gives 330. The clamp catches
// rounding just outside the range.
float Repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Folds a saw wave of twice the length: with length 3, t = 4 gives 3 - |4 - 3| = 2, already on the
// way back.
float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::abs(t - length);
}

// The cubic 3t² - 2t³ has zero slope at both ends. From 0 to 10 at t = 0.25 the weight is 0.15625,
// giving 1.5625.
float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A cheap approximation of e^-x that stays between 0 and 1 for positive x, so long frames do
    // not make the motion blow up.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limits speed by limiting the distance being chased: a maximum speed of 10 with a smooth time
    // of 0.5 allows 5 units. The working target moves to match, so the real one is kept in
    // originalTo.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step reached or passed the real target from either side; it then lands exactly
    // there with zero velocity.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : 0.0f;
    }
    return output;
}

// Each axis is damped by itself, so maxSpeed limits each component and not the length of the
// motion.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, maxSpeed),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, maxSpeed),
            SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime, maxSpeed)};
}

int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
float Round(float v) { return std::nearbyint(v); }

// The tolerance grows with the values, about 0.001 near 1000. Its small fixed floor lets 0 equal 0
// under the strict comparison.
bool Approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-38f * 8.0f);
}

float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

Vec3 ClampMagnitude(Vec3 v, float maxLength) {
    const float len = glm::length(v);
    if (len > maxLength && len > 0.0f) return v / len * maxLength;
    return v;
}

Vec3 Normalized(Vec3 v) {
    const float len = glm::length(v);
    return len > 1e-9f ? v / len : Vec3(0.0f);
}

float Magnitude(Vec3 v) { return glm::length(v); }

// Dividing by the squared length means the normal need not be a unit vector; a zero normal leaves
// `v` unchanged.
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    const float n2 = glm::dot(normal, normal);
    if (n2 < 1e-15f) return v;
    return v - normal * (glm::dot(v, normal) / n2);
}

}  // namespace engine
