/*
 * Wraps sculpt functions into models whose meshes are built on demand. The factories only store a
 * build function; the first `Built` runs it, measures the pieces and keeps the mesh for later
 * calls. So whatever a sculpt captures by reference must live until then, and an error in a sculpt
 * surfaces at `Built`, not at the factory.
 */
#include "engine/rendering/model.h"

#include <algorithm>
#include <map>
#include <span>
#include <stdexcept>

#include <glm/common.hpp>

#include "engine/core/run_static.h"

namespace Engine {
namespace {

/// A face is dropped when it looks away by more than the camera can swing and spread.
constexpr float HiddenBeyond = 0.62f;

RunStatic<std::map<std::string, SharedModel>> namedModels;

Mesh Sculpted(const Model::Sculpt& sculpt) {
    Mesh mesh;
    sculpt(MeshBuilder(mesh));
    return mesh;
}

// Takes the box round a piece's vertices, then the sphere through its corners: corners (0, 0, 0)
// and (2, 4, 4) give centre (1, 2, 2) and radius 3. Blend vertices count too, so the sphere holds
// both ends of the blend. A piece must have at least one vertex.
void MeasurePieces(Mesh& mesh) {
    for (Mesh::Piece& piece : mesh.Pieces) {
        Vec3 low = mesh.Vertices[piece.FirstVertex].Position;
        Vec3 high = low;
        for (const auto* vertices : {&mesh.Vertices, &mesh.BlendVertices}) {
            if (vertices->empty()) continue;
            for (const Mesh::Vertex& vertex : std::span(*vertices).subspan(piece.FirstVertex, piece.VertexCount)) {
                low = glm::min(low, vertex.Position);
                high = glm::max(high, vertex.Position);
            }
        }
        piece.Bounds = {(low + high) / 2.f, Distance(low, high) / 2};
    }
}

// Only the index list shrinks; vertices stay, because indices count from the piece's first vertex.
// `viewDirection` must have length 1 for the limit to hold: a face side-on to the view gives 0 and
// stays, one looking straight away gives 1 and goes.
void DropFacesAwayFrom(const Vec3& viewDirection, Mesh& mesh) {
    std::vector<std::uint32_t> kept;
    for (Mesh::Piece& piece : mesh.Pieces) {
        // Taken before `FirstIndex` is overwritten with the piece's place in the new list.
        const auto indices = std::span(mesh.Indices).subspan(piece.FirstIndex, piece.IndexCount);
        piece.FirstIndex = static_cast<std::uint32_t>(kept.size());
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const auto corner = [&](std::size_t n) {
                return mesh.Vertices[piece.FirstVertex + indices[i + n]].Position;
            };
            const Vec3 normal = Normalized(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
            if (glm::dot(normal, viewDirection) < HiddenBeyond) kept.insert(kept.end(), &indices[i], &indices[i] + 3);
        }
        piece.IndexCount = static_cast<std::uint32_t>(kept.size()) - piece.FirstIndex;
    }
    mesh.Indices = std::move(kept);
}

}  // namespace

SharedModel Model::Of(Sculpt sculpt) {
    return std::make_shared<Model>([sculpt = std::move(sculpt)] { return Sculpted(sculpt); });
}

SharedModel Model::Named(const std::string& name, Sculpt sculpt) {
    // A new name gets an empty pointer in the map, which is then filled through this reference.
    SharedModel& model = (*namedModels)[name];
    if (!model) model = Of(std::move(sculpt));
    return model;
}

SharedModel Model::Blending(std::function<void(MeshBuilder, float)> sculpt) {
    return std::make_shared<Model>([sculpt = std::move(sculpt)] {
        Mesh mesh = Sculpted([&](const MeshBuilder& builder) { sculpt(builder, 0); });
        // Only the vertices of the second pass are kept. They pair with the first pass's by index
        // and share its faces and pieces, hence the equal counts.
        mesh.BlendVertices = Sculpted([&](const MeshBuilder& builder) { sculpt(builder, 1); }).Vertices;
        if (mesh.BlendVertices.size() != mesh.Vertices.size()) {
            throw std::logic_error("a blend shape has other shapes than its mesh; move and scale them instead");
        }
        return mesh;
    });
}

SharedModel Model::SeenFrom(const Vec3& viewDirection, Sculpt sculpt) {
    return std::make_shared<Model>([viewDirection, sculpt = std::move(sculpt)] {
        Mesh mesh = Sculpted(sculpt);
        DropFacesAwayFrom(viewDirection, mesh);
        return mesh;
    });
}

const Mesh& Model::Built() const {
    // `_build` finishes before `emplace` starts, so if it throws, `_mesh` stays empty and the next
    // call builds again.
    if (!_mesh) MeasurePieces(_mesh.emplace(_build()));
    return *_mesh;
}

}  // namespace Engine
