#pragma once

#include <optional>

#include "economy/income/travel_button.h"
#include "foundation/data/placements_data.h"

namespace Gameplay {

/// How many of a location's priced rooms, exhibits and actors are bought.
struct LocationProgress {
    static LocationProgress Of(const LocationData& location);

    int Bought = 0;
    int Counted = 0;

    /// Never, for a location with nothing priced.
    bool IsComplete() const { return Counted > 0 && Bought == Counted; }
    /// The bought share of `whole`, rounded up.
    int ShareOf(int whole) const;
};

/// One location's row in the travel window.
class TravelAndIncomeWidget : public Component {
public:
    int CollectDelayInMinutes = 180;
    Ref<TravelButton> CollectButton;
    Ref<TravelButton> GoButton;
    Ref<TravelButton> BuyButton;
    Ref<Label> GoButtonText;
    Ref<Label> BuyButtonText;
    Ref<Label> TimeLeftText;
    Ref<Label> CurrentIncomeText;
    Ref<Label> LocationProgressText;

    /// As in "2h 59m 58s".
    static std::string DateToString(TimeSpan span);
    static bool TimeIsOver(TimeSpan left) { return left < TimeSpan::FromSeconds(1); }

    /// Before the row is first shown.
    void Init(const LocationDef& def);
    const LocationDef& Def() const { return _data->Def; }
    int LocationProgressInPercent() const { return LocationProgress::Of(*_data).ShareOf(100); }
    int CurrentIncome() const { return LocationProgress::Of(*_data).ShareOf(Def().MaxIncome); }
    /// Until the next collection.
    TimeSpan TimeLeft() const;

    void UpdateView();
    void TryBuy();
    void TryGo();
    void TryCollect();

private:
    void Enabled() override;
    void Disabled() override { _refreshing.Stop(); }

    bool CanBuy() const;
    bool IsHere() const;
    void StartWaitIfUnknown();
    void UpdateBuyButton();
    void UpdateCollectButton();
    void UpdateGoButton();
    Routine RefreshCountdown();

    LocationData* _data = nullptr;
    std::optional<DatePersistentProperty> _lastCollect;
    RoutineHandle _refreshing;
};

}  // namespace Gameplay
