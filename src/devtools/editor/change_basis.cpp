/*
 * Expresses one floor direction in the frame of another, and draws both with the result while the
 * component is enabled. Facing directions lose their height and are normalized before the
 * conversion, so the drawn result depends on their headings alone.
 */
#include "devtools/editor/change_basis.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/debug/debug_layer.h"
#include "engine/scene/scene_object.h"

namespace Utils {
namespace {

Vec2 OnFloor(const Vec3& direction) {
    return Normalized(Vec2(direction.x, direction.z));
}

void LogMatrix(const char* heading, const Vec4& entries) {
    Log::Info(heading);
    for (int i = 0; i < 4; ++i) Log::Info(fmt::format("{}", entries[i]));
}

}  // namespace

Vec2 ChangeBasis::ChangeBasisVector2(Vec2 source, Vec2 basis) {
    const float squaredLength = SquaredLength(basis);
    // Without this the division below would be 0 / 0.
    if (squaredLength == 0) return {};
    // Dividing by the squared length measures the result in lengths of the basis: source (3, 4)
    // and basis (0, 2) give (6, 8) / 4 = (1.5, 2).
    return Vec2(source.x * basis.y - source.y * basis.x, glm::dot(source, basis)) / squaredLength;
}

Vec2 ChangeBasis::ChangeBasisVector2Full(Vec2 source, Vec2 basis) {
    const Vec4 matrix{-basis.x, -basis.y, -basis.y, basis.x};
    LogMatrix("------a-------", matrix);
    // A scaled reflection is its own inverse but for the scale.
    LogMatrix("------obratnaya-------", matrix / SquaredLength(basis));
    return ChangeBasisVector2(source, basis);
}

void ChangeBasis::Enabled() {
    DebugLayer::OnDraw().Add(this, &ChangeBasis::Draw);
}

void ChangeBasis::Disabled() {
    // Pairs with the subscription in Enabled, so that enabling again does not draw twice.
    DebugLayer::OnDraw().RemoveAllOf(*this);
}

void ChangeBasis::Draw() const {
    if (!Basis || !Source) return;
    const Vec2 changed = ChangeBasisVector2(OnFloor(Source->Forward()), OnFloor(Basis->Forward()));
    DebugLayer::Line({}, Basis->Forward(), Color::Hex(0xff0000));
    DebugLayer::Line({}, Source->Forward(), Color::Hex(0x0000ff));
    DebugLayer::Line({}, {changed.x, 0, changed.y}, Color::Hex(0x00ff00));
}

}  // namespace Utils
