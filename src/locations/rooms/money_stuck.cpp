/*
 * Gives each new banknote a point of the pile and flies it there. When every point is taken, the
 * pile either merges an old banknote into the new one or grows by a point.
 */
#include "locations/rooms/money_stuck.h"

#include <algorithm>

#include "economy/money/money_props.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"

namespace Gameplay {

const std::vector<SceneObject*>& MoneyStuck::Points() const {
    return PointsContainer->Children();
}

SceneObject* MoneyStuck::FreePoint() const {
    const auto free =
        std::ranges::find_if(Points(), [](const SceneObject* point) { return point->Children().empty(); });
    return free == Points().end() ? nullptr : *free;
}

void MoneyStuck::MakeRoomFor(SceneObject& banknote) {
    if (Points().size() >= MostBanknotes) {
        // The later points lie at the origin, inside the pile. Taking turns spares the notes that are still landing.
        const SceneObject& hidden = *Points()[MostBanknotes - 1 - _replaced++ % (MostBanknotes / 2)];
        // With the default of 120, the index runs from 119 down to 60 and then starts over at 119.
        MoneyProps& old = *hidden.Children().front()->Get<MoneyProps>();
        // A banknote still in flight is left alone, and the pile grows past its limit by one point
        // instead.
        if (!old.IsFlying()) return banknote.Get<MoneyProps>()->Absorb(old);
    }
    PointsContainer->AddChild("Point");
}

void MoneyStuck::AddBanknote(SceneObject& banknote) {
    constexpr float FlightSeconds = 0.5f;
    if (!FreePoint()) MakeRoomFor(banknote);
    // Searches again, because the point may have only just been freed or added.
    banknote.SetParent(FreePoint());
    Tweens::LocalMove(banknote, {}, FlightSeconds);
    Tweens::LocalRotate(banknote, {}, FlightSeconds);
}

}  // namespace Gameplay
