#pragma once

#include <typeinfo>

#include "engine/core/event.h"
#include "engine/core/run_static.h"
#include "engine/scene/component.h"
#include "foundation/data/list_serialized_dictionary.h"

namespace Gameplay {

class BaseRoomComponentHolder;

/// A room's capacity: one visitor, and one more for each upgrade.
class RoomUpgrades : public Component {
public:
    /// The first upgrade that a room of this id ever gets.
    static inline RunStatic<Event<const std::type_info&>> OnQuestValueAdded;
    static void RemoveAllSubscribesOnQuestEvent() { OnQuestValueAdded->Clear(); }

    /// The new capacity, also for the upgrades that are replayed at the start.
    Event<int> OnUpgradeEvent;
    /// The new capacity, only for a purchase during play.
    Event<int> OnOpenUpgradeEvent;
    Ref<BaseRoomComponentHolder> RoomComponentsHolder;
    bool ShowOnCameraUpgrade = false;

    /// 0 while the room is not bought.
    int MaxVisitorInRoom() const;

private:
    void FirstFrame() override;
    void Grow();
    void OnUpgradeBought(bool isBought, bool wasBought);
    void ShowOnCamera();
    void CountForQuest();

    int _maxVisitorInRoom = 1;
};

/// Shows one set of objects for each level. A level that it has no set for changes nothing.
class VisualUpgrade : public Component {
public:
    ListSerializedDictionary<int, std::vector<Ref<SceneObject>>> Upgrades;

    void SetVisualLevel(int level);
};

class ExhibitVisualUpgrade : public VisualUpgrade {};

/// Keeps a room's decoration at the level of its capacity.
class RoomVisualUpgrades : public Component {
public:
    Ref<Gameplay::RoomUpgrades> RoomUpgrades;
    std::vector<Ref<VisualUpgrade>> VisualUpgrades;

    void UpgradeVisual(int level);
    void UpgradeVisual1() { UpgradeVisual(1); }
    void UpgradeVisual2() { UpgradeVisual(2); }
    void UpgradeVisual3() { UpgradeVisual(3); }

private:
    void Created() override;
};

}  // namespace Gameplay
