#pragma once

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/geometric.hpp>

// The world is left-handed: x to the right, y up, z away from the camera. Screen points are pixels from the bottom
// left corner. Angles are degrees unless a name says otherwise. Vectors start at zero and rotations at none.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;

namespace Axes {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
}  // namespace Axes

constexpr float Radians(float degrees) {
    return degrees * Pi / 180;
}

constexpr float Degrees(float radians) {
    return radians * 180 / Pi;
}

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// Rises from 0 to 1 as `share` does, starting and ending at rest.
constexpr float SmoothStep(float share) {
    return share * share * (3 - 2 * share);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float share) {
    return from + (to - from) * share;
}

/// `share` is clamped to 0..1, for numbers, vectors and colours alike.
template <class T>
constexpr T Lerp(const T& from, const T& to, float share) {
    return LerpUnclamped(from, to, Clamp01(share));
}

/// Along the shorter way round; `share` is clamped to 0..1.
Quat Lerp(const Quat& from, const Quat& to, float share);
Quat Slerp(const Quat& from, const Quat& to, float share);
Quat SlerpUnclamped(const Quat& from, const Quat& to, float share);

float MoveTowards(float from, float to, float maxStep);
bool Approximately(float a, float b);
/// To the nearest int with halves to the even neighbour, held within the range of int; 0 for not-a-number.
int RoundToInt(double value);

inline float Length(const Vec2& v) {
    return glm::length(v);
}

inline float Length(const Vec3& v) {
    return glm::length(v);
}

template <class Vector>
float SquaredLength(const Vector& v) {
    return glm::dot(v, v);
}

template <class Vector>
float Distance(const Vector& a, const Vector& b) {
    return glm::length(a - b);
}

/// The unit vector, or zero for a vector no longer than 0.00001.
template <class Vector>
Vector Normalized(const Vector& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vector(0);
}

/// Rolls about z, then pitches about x (positive looks down), then yaws about y (positive turns right).
Quat Euler(const Vec3& degrees);
Quat Euler(float pitch, float yaw, float roll);
/// The angles that `Euler` would take, each in 0..360.
Vec3 EulerAngles(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
/// Turns +z towards `forward`; no rotation for a zero vector.
Quat LookRotation(const Vec3& forward, const Vec3& up = Axes::Up);
Quat Inverse(const Quat& rotation);
/// Scales, then rotates, then moves.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

}  // namespace Engine
