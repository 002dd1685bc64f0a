#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Gameplay {

class RoomModel;
class UpgradeMoneyTaker;

/// Runs the spot that sells a room's exhibits, each dearer than the last.
class RoomExhibitsUpgrade : public Component {
public:
    Ref<UpgradeMoneyTaker> MoneyTaker;
    Ref<RoomModel> Room;

private:
    void Created() override;

    void ResetMoneyTaker();
    void ShowRoomExhibitsUpgradeWindow();
    void OnPropBought();
};

}  // namespace Gameplay
