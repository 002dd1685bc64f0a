#pragma once

#include <string_view>

#include "engine/rendering/mesh.h"
#include "engine/scene/listed.h"

namespace Engine {

/// How one renderer shows its mesh. Each renderer has its own.
class Material {
public:
    /// From this queue on, meshes are see-through and drawn after the solid ones, the lower queues first.
    static constexpr int TransparentQueue = 3000;

    Color Tint;
    int RenderQueue = 2000;

    /// The shader's one number is "_Intensity", which scales the opacity. Any other name is an error.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float Opacity() const { return Tint.A * _intensity; }

private:
    float _intensity = 1;
};

/// Shows a model at its object's pose while it is enabled.
class MeshRenderer : public Listed<MeshRenderer> {
public:
    static constexpr float FullBlendWeight = 100;

    explicit MeshRenderer(SharedModel model) : Shown(std::move(model)) {}

    SharedModel Shown;
    Material Look;
    /// The weight of the model's blend shape.
    float BlendWeight = 0;
};

}  // namespace Engine
