#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/rendering/mesh_builder.h"

namespace Engine {

class Model {
public:
    using Sculpt = std::function<void(MeshBuilder)>;

    static SharedModel Of(Sculpt sculpt);
    /// Made once in a run; later calls with the same name get the first model.
    static SharedModel Named(const std::string& name, Sculpt sculpt);
    /// With a blend shape: `sculpt` is given 0 and 1, and must add the same shapes both times.
    static SharedModel Blending(std::function<void(MeshBuilder, float)> sculpt);
    /// Without the faces that look away from `viewDirection`: for scenery, which is only ever seen from one side.
    static SharedModel SeenFrom(const Vec3& viewDirection, Sculpt sculpt);

    explicit Model(std::function<Mesh()> build) : _build(std::move(build)) {}

    const Mesh& Built() const;

private:
    std::function<Mesh()> _build;
    mutable std::optional<Mesh> _mesh;
};

}  // namespace Engine
