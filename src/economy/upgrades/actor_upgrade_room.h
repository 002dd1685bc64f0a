#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/data/id.h"

namespace Pemberlith {
class GUID;
}

namespace Gameplay {

class Actor;
class ActorUpgrade;
class RoomModel;
class UpgradeMoneyTaker;

/// An actor's corner. Its spot sells the actor, and then two upgrades.
class ActorUpgradeRoom : public Component {
public:
    static constexpr int MaxLevel = 3;

    Ref<UpgradeMoneyTaker> MoneyTaker;
    Ref<RoomModel> Room;
    Ref<ActorUpgrade> Looks;
    Ref<Gameplay::Actor> Actor;
    std::vector<BuyBlockerId> Blockers;
    /// The key of the level; not the spot's own identifier.
    Ref<GUID> Identifier;

    /// 0 without an actor, 1 once it is bought, and up to `MaxLevel` with upgrades.
    int ActorLevel() const { return _actorLevel; }

private:
    void Created() override;
    void FirstFrame() override;

    void SetActorLevel(int level);
    void ShowSpotOnceUnblocked();
    void OfferCurrentStep();
    void OnPlaceTaken();
    void BuyActor(int index);
    void UpgradeActor();
    void FinishPurchase();
    void HideWindow();

    Subscription _blockerWatch;
    int _actorLevel = 0;
};

}  // namespace Gameplay
