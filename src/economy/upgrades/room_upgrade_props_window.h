#pragma once

#include <vector>

#include "engine/canvas/sprite.h"
#include "engine/scene/template.h"
#include "foundation/data/placements_data.h"
#include "ui/windows/base_window.h"

namespace Gameplay {

class ActorUpgrade;
class RoomModel;

/// One thing to choose in the props window.
class ExhibitUpgradeButtonWidget : public Component {
public:
    Ref<Image> Icon;
    Ref<Image> ButtonImage;
    Sprite ButtonSpriteGrey;
    Ref<Label> IncomeText;
    Ref<MyButton> GetButton;

    void Init(Sprite icon, std::string incomeText);
    void SetGreyButtonColor();
};

/// Lets the player choose the exhibit or the actor that a spot has just been paid for.
class RoomUpgradePropsWindow : public BaseWindow {
public:
    Event<> OnButtonWidgetsConstructEvent;
    /// An exhibit or an actor was taken.
    Event<> OnPropBoughtEvent;
    /// Carries the index of the chosen look.
    Event<int> OnActorBought;

    Ref<SceneObject> WidgetContainer;
    Template WidgetPrefab;

    void ConstructExhibitUpgradeButtons(RoomModel& room);
    void ConstructActorUpgradeButtons(const ActorUpgrade& actor);
    const std::vector<Ref<ExhibitUpgradeButtonWidget>>& ConstructedWidgets() const { return _constructedWidgets; }
    /// The room whose exhibits are listed; none while actors are.
    RoomModel* CurrentRoom() const { return _currentRoom; }

    void Close() override;
    void SetClose(bool isAllowed) { _closingEnable = isAllowed; }

private:
    void ClearRows();
    ExhibitUpgradeButtonWidget& AddRow(Sprite icon, const char* caption);
    void AddExhibitRow(ExhibitData& exhibit);
    void BuyExhibit(ExhibitData& exhibit);
    void ReportExhibit(const ExhibitData& exhibit) const;
    void TakeActor(int index);

    std::vector<Ref<ExhibitUpgradeButtonWidget>> _constructedWidgets;
    Ref<RoomModel> _currentRoom;
    bool _closingEnable = true;
};

}  // namespace Gameplay
