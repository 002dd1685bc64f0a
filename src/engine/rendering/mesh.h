#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

/// A surface's colour, and the share of it that shines by itself.
struct Paint {
    constexpr Paint(Color colour, float emission = 0) : Colour(colour), Emission(emission) {}

    Color Colour;
    float Emission;
};

constexpr Paint Glowing(Color colour, float share = 1) {
    return {colour, share};
}

/// A soft round patch that belongs to a model.
struct Halo {
    enum class Kind {
        /// Darkens the floor below it, wherever the model is lifted.
        Shadow,
        /// Brightens the floor.
        Pool,
        /// Hangs in the air and faces the camera.
        Glow,
    };

    Kind Type;
    Vec3 Position;
    float Radius;
    Color Colour;
    /// The share of its brightness that wavers like a candle.
    float Flicker = 0;
};

struct Sphere {
    Vec3 Center;
    float Radius = 0;
};

/// Coloured triangles, made by `MeshBuilder` and shared by all that show them.
struct Mesh {
    struct Vertex {
        Vec3 Position;
        Vec3 Normal;
        Color Colour;
        float Emission;
    };

    /// Neighbouring shapes, culled together. Its indices count from its first vertex.
    struct Piece {
        std::uint32_t FirstVertex = 0;
        std::uint32_t VertexCount = 0;
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
        Sphere Bounds;
    };

    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<Piece> Pieces;
    std::vector<Halo> Halos;
    /// The blend shape: where each vertex is at full weight. Empty for a mesh that has none.
    std::vector<Vertex> BlendVertices;
};

/// A mesh that is modelled only when it is first drawn, so a run without a screen never pays for it.
class Model;
using SharedModel = std::shared_ptr<const Model>;

}  // namespace Engine
