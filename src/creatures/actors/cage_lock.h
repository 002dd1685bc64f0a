#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Gameplay {

/// The cage in which an actor waits to be bought.
class CageLock : public Component {
public:
    std::vector<Ref<SceneObject>> DefaultObjects;
    std::vector<Ref<SceneObject>> BrokenObjects;
    /// Both are optional.
    Ref<SceneObject> PoofParticle;
    Ref<SceneObject> FogParticle;
    float TimeScaleDown = 0.25f;

    /// The bars without the fog.
    void EnableOnlyMesh();
    void Close();
    void Open(bool immediate);

private:
    void ShowBars(bool isShown);
    void HideFog();
};

}  // namespace Gameplay
