#pragma once
// Maths of the world frame: left-handed, +Y up, +Z forward, +X right. Rotations are unit
// quaternions with the standard formulas; Euler angles are degrees applied Z, then X,
// then Y (q = qY * qX * qZ) about the parent's axes.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;
using Color = glm::vec4;  // r, g, b, a in [0, 1]

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

inline const Quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kBack{0.0f, 0.0f, -1.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kDown{0.0f, -1.0f, 0.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kLeft{-1.0f, 0.0f, 0.0f};

// Rotation of `degrees` about `axis` (normalised here).
Quat AngleAxis(float degrees, Vec3 axis);
// Euler angles in degrees, Z first, then X, then Y.
Quat Euler(float x, float y, float z);
inline Quat Euler(Vec3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
// The Euler angles of a rotation, each in [0, 360).
Vec3 EulerAngles(const Quat& q);

Vec3 Forward(const Quat& q);
Vec3 Right(const Quat& q);
Vec3 Up(const Quat& q);

// Rotation whose forward is `forward` and whose up is as close to `up` as possible;
// a zero forward gives identity.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
// Shortest rotation taking direction `from` to direction `to`.
Quat FromToRotation(Vec3 from, Vec3 to);
// Angle between two rotations in degrees, [0, 180].
float Angle(const Quat& a, const Quat& b);
// Angle between two vectors in degrees, [0, 180].
float Angle(Vec3 a, Vec3 b);
// Signed angle from a to b about `axis`, in degrees (-180, 180].
float SignedAngle(Vec3 a, Vec3 b, Vec3 axis);
// Spherical interpolation with t clamped to [0, 1] along the shorter arc.
Quat Slerp(const Quat& a, const Quat& b, float t);
Quat SlerpUnclamped(const Quat& a, const Quat& b, float t);
// Turns `from` towards `to` by at most `maxDegrees`.
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
// Rotates `point` about the line through `pivot` along `axis` by `degrees`.
Vec3 RotateAround(Vec3 point, Vec3 pivot, Vec3 axis, float degrees);

float Lerp(float a, float b, float t);  // t clamped to [0, 1]
Vec2 Lerp(Vec2 a, Vec2 b, float t);
Vec3 Lerp(Vec3 a, Vec3 b, float t);
Color LerpColor(Color a, Color b, float t);
float LerpUnclamped(float a, float b, float t);
Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t);
float InverseLerp(float a, float b, float value);  // 0 when a == b
float LerpAngle(float a, float b, float t);
float Clamp(float v, float lo, float hi);
int Clamp(int v, int lo, int hi);
float Clamp01(float v);
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
// Shortest difference between two angles in degrees, (-180, 180].
float DeltaAngle(float current, float target);
// Wraps t into [0, length).
float Repeat(float t, float length);
float PingPong(float t, float length);
float SmoothStep(float from, float to, float t);
// Critically damped approach of a value; `velocity` is carried between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = 1e30f);
// Nearest integer, halves to the even one.
int RoundToInt(float v);
float Round(float v);
bool Approximately(float a, float b);
float Sign(float v);  // 1 for zero and positive, -1 for negative
Vec3 ClampMagnitude(Vec3 v, float maxLength);
Vec3 Normalized(Vec3 v);  // zero stays zero
float Magnitude(Vec3 v);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);

}  // namespace engine
