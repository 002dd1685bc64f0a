#pragma once

#include <typeinfo>

#include "engine/core/event.h"
#include "engine/core/run_static.h"
#include "engine/scene/component.h"
#include "foundation/data/placements_data.h"

namespace Gameplay {

/// Marks what can advance a quest.
class IQuestEventSender {};

/// Ties an exhibit to its definition and saved data. It must lie below exactly one location and one room.
class ExhibitModel : public Component, public IQuestEventSender {
public:
    /// Once for each purchase.
    static inline RunStatic<Event<const std::type_info&>> OnQuestValueAdded;
    static void RemoveAllSubscribesOnQuestEvent() { OnQuestValueAdded->Clear(); }

    /// It was bought earlier, or just now.
    Event<> OnOpenExhibit;
    Event<> OnBuyExhibitEvent;
    std::string ExhibitId;

    /// None for an exhibit that is misplaced or unknown.
    Gameplay::ExhibitData* ExhibitData() const;
    const Gameplay::ExhibitDef* ExhibitDef() const { return ExhibitData() ? &ExhibitData()->Def : nullptr; }
    std::string ExhibitName() const { return ExhibitDef() ? ExhibitDef()->Name : ""; }
    bool IsBought() const { return ExhibitData() && ExhibitData()->CountsAsBought(); }

private:
    void Created() override { ExhibitData(); }
    void FirstFrame() override;
    void OnBoughtChanged(bool isBought, bool wasBought);

    mutable Gameplay::ExhibitData* _exhibitData = nullptr;
    mutable bool _isSetUp = false;
};

}  // namespace Gameplay
