#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Utils {

/// While enabled it draws, from the origin, where its two objects face (red and blue) and the second direction in the
/// frame of the first (green).
class ChangeBasis : public Component {
public:
    Ref<SceneObject> Basis;
    Ref<SceneObject> Source;

    /// `source` in the frame whose second axis is `basis`, and whose first is that turned a quarter clockwise. A
    /// basis of no length gives zero.
    static Vec2 ChangeBasisVector2(Vec2 source, Vec2 basis);
    /// The same, logging the matrix and its inverse on the way.
    static Vec2 ChangeBasisVector2Full(Vec2 source, Vec2 basis);

private:
    void Enabled() override;
    void Disabled() override;
    void Draw() const;
};

}  // namespace Utils
