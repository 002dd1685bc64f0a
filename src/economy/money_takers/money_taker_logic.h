#pragma once

#include "economy/money_takers/money_taker_id.h"
#include "economy/money_takers/pay_spot.h"

namespace Gameplay {

/// The spot that sells one definition. It knows nothing of what it sells: others react to the saved bought flag.
class MoneyTakerLogic : public PaySpot {
public:
    MoneyTakerId Sold;
    /// Real seconds from the last blocker's purchase to the spot's entrance.
    float DelayEnabling = 0;

    /// The camera's visit to a spot that is open from the start.
    float DelayBeforeShowingOnStart = 2;
    float ShowTime = 1;

    /// The camera's visit to a spot that has just been unblocked.
    float DelayBeforeCameraSwitch = 1;
    float DelayBeforeShowing = 0.3f;
    float TimeFlyCamera = 0.5f;
    float DelayBeforeShowPlace = 0.3f;
    float DelayAfterShowPlace = 0.3f;

    bool IsBuyed() const { return Sold.BuyOnStart() || Sold.IsBought().Value(); }
    int Price() const override;

private:
    void Created() override;
    void Frame() override { Serve(true); }

    bool IsForSale() const override { return !_isBlocked && !IsBuyed(); }
    bool IsArrowTarget() const override { return Sold.Def()->IsOpenForBuyShow; }
    int SavedPayment() const override { return Sold.TakenMoney().Value(); }
    void SavePayment(int paid) override { Sold.TakenMoney().SetValue(paid); }
    void PriceReached() override;

    /// While the location is still new, spots come and go without a fade.
    bool IsYoung() const;
    Routine EntranceRoutine();
    void Unblock();

    double _instantiateTime = 0;
    bool _isBlocked = false;
};

}  // namespace Gameplay
