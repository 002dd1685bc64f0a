#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Gameplay {

/// A room's pile of banknotes. Each point holds one; what does not fit gets a new point at the pile's origin.
/// A pile that is left for hours goes on growing in worth only, so that drawing and collecting it stay quick.
class MoneyStuck : public Component {
public:
    Ref<SceneObject> PointsContainer;
    /// With this many in the pile, a new banknote takes the place of a hidden one, and its worth too.
    std::size_t MostBanknotes = 120;

    void AddBanknote(SceneObject& banknote);
    const std::vector<SceneObject*>& Points() const;

private:
    SceneObject* FreePoint() const;
    void MakeRoomFor(SceneObject& banknote);

    std::size_t _replaced = 0;
};

}  // namespace Gameplay
