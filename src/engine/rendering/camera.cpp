/*
 * Converts between the world and a camera's picture, using the object's position and rotation but
 * not its scale. Points, rays and side planes share `Spread`, so they agree with each other for a
 * given field of view and picture size.
 */
#include "engine/rendering/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/run.h"
#include "engine/scene/scene_object.h"

namespace Engine {

Camera* Camera::Main() {
    Camera* main = nullptr;
    ForEach([&](Camera& camera) {
        if (!main && !camera.Target) main = &camera;
    });
    return main;
}

Vec2 Camera::PictureSize() const {
    return Target ? Target->Size : Run::Current().ScreenSize();
}

Vec2 Camera::Spread() const {
    const Vec2 size = PictureSize();
    // At 36 degrees and 540 by 960 this is tan(18) = 0.325 high and 0.5625 of that, 0.183, wide.
    return size / size.y * std::tan(Radians(FieldOfView) / 2);
}

Mat4 Camera::ViewProjection() const {
    constexpr float Near = 1;
    constexpr float Far = 120;
    const Vec2 size = PictureSize();
    return glm::perspectiveLH_NO(Radians(FieldOfView), size.x / size.y, Near, Far) *
           glm::inverse(Compose(Object().Position(), Object().Rotation(), Vec3(1)));
}

Vec3 Camera::WorldToViewport(const Vec3& point) const {
    const Vec3 seen = Inverse(Object().Rotation()) * (point - Object().Position());
    // Keeps the division finite at the camera's own depth. The returned z is untouched, so it is
    // negative for points behind the camera.
    const float depth = std::abs(seen.z) < 1e-4f ? 1e-4f : seen.z;
    return {Vec2(seen) / (2 * depth * Spread()) + 0.5f, seen.z};
}

Vec3 Camera::RayThrough(const Vec2& screenPoint) const {
    return Object().Rotation() * Normalized(Vec3((2.f * screenPoint / PictureSize() - 1.f) * Spread(), 1));
}

std::array<Plane, 4> Camera::SidePlanes() const {
    const auto facing = [this](const Vec3& inwards) {
        const Vec3 normal = Object().Rotation() * Normalized(inwards);
        return Plane{normal, -glm::dot(normal, Object().Position())};
    };
    const Vec2 spread = Spread();
    // Each normal is square to its edge of the view: (1, 0, s) against the left edge's (-s, 0, 1)
    // gives 0.
    return {facing({1, 0, spread.x}), facing({-1, 0, spread.x}), facing({0, 1, spread.y}), facing({0, -1, spread.y})};
}

}  // namespace Engine
