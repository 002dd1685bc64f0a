#pragma once

#include <optional>
#include <string>

#include "economy/money_takers/pay_spot.h"
#include "engine/core/event.h"
#include "foundation/data/persistent_property.h"

namespace Gameplay {

/// A spot that its owner prices again after every purchase. It only collects the money, which is saved under the
/// `GUID` of its object; the owner does the buying.
class UpgradeMoneyTaker : public PaySpot {
public:
    /// The price has been reached, or the hero has stepped onto a spot that is paid in full.
    Event<> OnPlaceTaken;
    Event<> OnPlaceLefted;
    bool ShowOnTutorArrow = false;

    int Price() const override { return _price; }
    /// What has been paid counts towards the new price. Payment pauses until the hero next steps on.
    void SetPrice(int price);
    /// For a completed purchase, and nothing else: paid money outlasts restarts and journeys.
    void UsePayment() { SavePayment(0); }
    /// Hides the spot for good.
    void SellOut();
    void SetDescription(std::string text);

    /// Fades only the picture; the spot keeps working, and the picture returns when the hero leaves.
    void Hide();
    void Show();

private:
    void Created() override;
    void Frame() override { Serve(!_isReset); }

    bool IsForSale() const override { return !_isSoldOut; }
    bool IsArrowTarget() const override { return ShowOnTutorArrow; }
    int SavedPayment() const override { return Payment().Value(); }
    void SavePayment(int paid) override { Payment().SetValue(paid); }
    void PriceReached() override;
    std::string BubbleText() const override;

    IntPersistentProperty& Payment() const;
    void OnHeroEnter();
    void OnHeroExit();

    mutable std::optional<IntPersistentProperty> _payment;
    int _price = 0;
    bool _isReset = false;
    bool _isHidden = false;
    bool _isSoldOut = false;
};

}  // namespace Gameplay
