#pragma once

#include "locations/rooms/exhibits/exhibit_logic.h"

namespace Gameplay {

/// A room's exhibits.
class ExhibitsHolder : public Component {
public:
    Event<> OnBuyExhibitEvent;
    Ref<SceneObject> ExhibitsContainer;

    /// In hierarchy order, collected on first use.
    const std::vector<Ref<ExhibitLogic>>& ExhibitLogics() const;
    int CountExhibits() const { return static_cast<int>(ExhibitLogics().size()); }
    int CountBoughtExhibits() const;
    int NumUnFixed() const;
    /// The bought ones that pass a test.
    std::vector<Ref<ExhibitLogic>> BoughtWhere(FunctionRef<bool(const ExhibitLogic&)> passes) const;
    void DropVisitors() const;
    void EndFlights() const;

private:
    void Created() override;

    mutable std::vector<Ref<ExhibitLogic>> _exhibitLogics;
};

}  // namespace Gameplay
