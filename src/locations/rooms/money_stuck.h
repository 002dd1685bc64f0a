#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Gameplay {

/// A room's pile of banknotes. Each point holds one; what does not fit gets a new point at the pile's origin.
class MoneyStuck : public Component {
public:
    Ref<SceneObject> PointsContainer;

    void AddBanknote(SceneObject& banknote);
    const std::vector<SceneObject*>& Points() const;

private:
    SceneObject& FreePoint();
};

}  // namespace Gameplay
