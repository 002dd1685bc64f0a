#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/data/placements_data.h"

namespace Gameplay {

class LocationModel;

/// Which room this is, and what of it is bought.
class RoomModel : public Component {
public:
    /// Once in a run: the room is usable from the start, or has just become so.
    Event<> OnOpenRoom;
    /// Only for a purchase during play.
    Event<> OnBuyRoomEvent;
    Ref<Gameplay::LocationModel> LocationModel;
    std::string RoomId;

    Gameplay::RoomData& RoomData() const;
    const Gameplay::RoomDef& RoomDef() const { return RoomData().Def; }
    const ProgressBarSprites& ProgressBar() const { return RoomDef().ProgressBar; }
    bool IsBought() const { return RoomData().CountsAsBought(); }

    /// Those that were paid for; the free ones are counted apart.
    int CountBoughtExhibits() const { return RoomData().ExhibitDatas.CountFlaggedBought(); }
    int CountExhibitsBoughtByStart() const;
    int CountBoughtActors() const { return RoomData().ActorDatas.CountFlaggedBought(); }
    /// The free ones included.
    int CountBoughtUpgrades() const { return CountUpgrades() - static_cast<int>(UnBoughtUpgrades().size()); }
    std::vector<UpgradeRoomData*> UnBoughtUpgrades() const;
    int CountExhibits() const { return static_cast<int>(RoomDef().ExhibitDefs.size()); }
    int CountActors() const { return static_cast<int>(RoomDef().ActorDefs.size()); }
    int CountUpgrades() const { return static_cast<int>(RoomDef().UpgradeRoomDefs.size()); }

private:
    void FirstFrame() override;
    void OnBoughtChanged(bool isBought, bool wasBought);

    mutable Gameplay::RoomData* _roomData = nullptr;
};

}  // namespace Gameplay
