#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/listed.h"

namespace Engine {

/// The points p with dot(Normal, p) + Distance = 0.
struct Plane {
    Vec3 Normal;
    float Distance = 0;

    float SignedDistanceTo(const Vec3& point) const { return glm::dot(Normal, point) + Distance; }
};

/// A picture that a camera draws into and an image shows.
struct RenderTexture {
    Vec2i Size;
};

/// Looks along its object's +z.
class Camera : public Listed<Camera> {
public:
    /// The enabled camera that draws to the screen, or none.
    static Camera* Main();

    /// From the bottom of the picture to its top.
    float FieldOfView = 36;
    Color Background = Color::Black();
    std::shared_ptr<const RenderTexture> Target;
    /// Asks for the depth of the picture to be kept after drawing.
    bool KeepsDepthTexture = false;

    Vec2 PictureSize() const;
    Mat4 ViewProjection() const;
    /// x and y in 0..1 across the picture; z is the distance in front of the camera.
    Vec3 WorldToViewport(const Vec3& point) const;
    Vec2 WorldToScreen(const Vec3& point) const { return Vec2(WorldToViewport(point)) * PictureSize(); }
    /// The direction in which a screen point lies.
    Vec3 RayThrough(const Vec2& screenPoint) const;
    /// Left, right, bottom and top, each facing inwards.
    std::array<Plane, 4> SidePlanes() const;

private:
    /// Half the picture's size at a distance of 1.
    Vec2 Spread() const;
};

}  // namespace Engine
