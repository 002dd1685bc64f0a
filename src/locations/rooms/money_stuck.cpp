#include "locations/rooms/money_stuck.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"

namespace Gameplay {

const std::vector<SceneObject*>& MoneyStuck::Points() const {
    return PointsContainer->Children();
}

SceneObject& MoneyStuck::FreePoint() {
    const auto free =
        std::ranges::find_if(Points(), [](const SceneObject* point) { return point->Children().empty(); });
    return free == Points().end() ? PointsContainer->AddChild("Point") : **free;
}

void MoneyStuck::AddBanknote(SceneObject& banknote) {
    constexpr float FlightSeconds = 0.5f;
    banknote.SetParent(&FreePoint());
    Tweens::LocalMove(banknote, {}, FlightSeconds);
    Tweens::LocalRotate(banknote, {}, FlightSeconds);
}

}  // namespace Gameplay
