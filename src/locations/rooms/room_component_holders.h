#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Utils {

class Delayer;

}  // namespace Utils

namespace UI {

class RoomCapacityWidget;

}  // namespace UI

namespace Gameplay {

class BaseRoomAI;
class BaseRoomLogic;
class ExhibitsHolder;
class MirrorRoomLogic;
class MoneyStuck;
class PeeHandler;
class RoomBlackout;
class RoomEvents;
class RoomModel;
class RoomUpgrades;
class ScaringRoomAI;
class ScaringRoomLogic;
class ShootingRoomLogic;

/// The hub through which everyone reaches a room's parts. Its object has the trigger that covers the room.
class BaseRoomComponentHolder : public Component {
public:
    Ref<Gameplay::RoomModel> RoomModel;
    /// Paces the placing of visitors.
    Ref<Utils::Delayer> Delayer;
    Ref<Gameplay::RoomUpgrades> RoomUpgrades;
    Ref<Gameplay::BaseRoomLogic> BaseRoomLogic;
    Ref<Gameplay::BaseRoomAI> BaseRoomAI;
    Ref<RoomCapacityWidget> RoomCapacity;
    Ref<Gameplay::MoneyStuck> MoneyStuck;
    Ref<Gameplay::RoomEvents> RoomEvents;
    Ref<Gameplay::ExhibitsHolder> ExhibitsHolder;
};

class ScaringRoomComponentsHolder : public BaseRoomComponentHolder {
public:
    Ref<Gameplay::ScaringRoomLogic> ScaringRoomLogic;
    Ref<Gameplay::ScaringRoomAI> ScaringRoomAI;
    /// These two are optional.
    Ref<Gameplay::PeeHandler> PeeHandler;
    Ref<Gameplay::RoomBlackout> RoomBlackout;
};

class MirrorRoomComponentsHolder : public BaseRoomComponentHolder {
public:
    Ref<Gameplay::MirrorRoomLogic> MirrorRoomLogic;
};

class ShootingRoomComponentsHolder : public BaseRoomComponentHolder {
public:
    Ref<Gameplay::ShootingRoomLogic> ShootingRoomLogic;
    Ref<SceneObject> ShootingPointsContainer;
};

}  // namespace Gameplay
