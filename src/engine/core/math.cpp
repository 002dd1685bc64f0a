/*
 * Implements the rotation, stepping, comparison and rounding helpers, with GLM doing the
 * quaternion work. Degrees are turned into radians just before the trigonometry. `Euler` and
 * `EulerAngles` rely on the same order of turns and the same signs, so a change to one needs the
 * matching change in the other.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

float PositiveDegrees(float radians) {
    const float degrees = Degrees(radians);
    // A hair below zero is zero, not a hair below a full turn.
    return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

Quat Lerp(const Quat& from, const Quat& to, float share) {
    share = Clamp01(share);
    // A quaternion and its negative are the same rotation; flipping one when the dot product is
    // negative takes the shorter arc.
    const Quat nearer = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(from * (1 - share) + nearer * share);
}

Quat Slerp(const Quat& from, const Quat& to, float share) {
    return SlerpUnclamped(from, to, Clamp01(share));
}

Quat SlerpUnclamped(const Quat& from, const Quat& to, float share) {
    return glm::normalize(glm::slerp(from, to, share));
}

float MoveTowards(float from, float to, float maxStep) {
    // `copysign` points the step at the target: from 5 towards 2 with a step of 1 gives 4.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

bool Approximately(float a, float b) {
    // The tolerance scales with the larger value: about 0.001 at 1000, while 0 and 1e-7 count as
    // different.
    return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1e-30f});
}

int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    // Clamped while still a double, because casting a value outside the range of int is undefined.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

Quat Euler(const Vec3& degrees) {
    // Quaternions take half angles, so this converts and halves at once: 90 degrees becomes Pi /
    // 4.
    const Vec3 half = degrees * (Pi / 360);
    const Vec3 c(std::cos(half.x), std::cos(half.y), std::cos(half.z));
    const Vec3 s(std::sin(half.x), std::sin(half.y), std::sin(half.z));
    // The rightmost factor acts first.
    return Quat(c.y, 0, s.y, 0) * Quat(c.x, s.x, 0, 0) * Quat(c.z, 0, 0, s.z);
}

Quat Euler(float pitch, float yaw, float roll) {
    return Euler({pitch, yaw, roll});
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // `axes[2]` is where +z ends up, and `level` is its horizontal length, never negative. Pitch
    // therefore stays within a quarter turn either way, and looking up by 30 degrees reads as 330.
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = PositiveDegrees(std::atan2(-axes[2].y, level));
    // Looking straight up or down, yaw and roll are one turn; it is given as yaw.
    if (level < 1e-4f) return {pitch, PositiveDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, PositiveDegrees(std::atan2(axes[2].x, axes[2].z)),
            PositiveDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    return glm::normalize(glm::angleAxis(Radians(degrees), Normalized(axis)));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {1, 0, 0, 0};
    Vec3 x = Normalized(glm::cross(up, z));
    // `forward` is parallel to `up`, so a world axis not close to `z` stands in. It need not be
    // perpendicular, which is why the last axis is rebuilt from `y` and `z`.
    if (x == Vec3(0)) x = std::abs(z.x) < 0.9f ? Axes::Right : Axes::Forward;
    const Vec3 y = glm::normalize(glm::cross(z, x));
    return glm::quat_cast(glm::mat3(glm::cross(y, z), y, z));
}

Quat Inverse(const Quat& rotation) {
    // The conjugate is the inverse only for unit quaternions.
    return glm::conjugate(rotation);
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Engine
