#pragma once

#include <optional>

#include "economy/income/location_income.h"
#include "engine/scene/template.h"
#include "ui/windows/base_window.h"

namespace Gameplay {

/// A button of the travel window. It answers even while it looks disabled, if only to refuse.
struct TravelButton {
    Ref<Button> Key;
    Sprite DefaultSprite;
    Sprite DisableSprite;
    Color DefaultColor;
    Color RedColor{1, 0.25f, 0.25f};
    float ColoringFullTime = 0.5f;
    float RotateAngle = 15;
    float RotateFullTime = 0.5f;

    void Show(bool isShown, bool looksEnabled) const;
    /// Shakes and flashes red.
    void Refuse() const;
    void Celebrate() const;
};

/// One location in the travel window: buy it, go there, collect its income.
class TravelAndIncomeWidget : public Component {
public:
    int CollectDelayInMinutes = 180;
    TravelButton CollectButton;
    TravelButton GoButton;
    TravelButton BuyButton;
    Ref<Label> GoButtonText;
    Ref<Label> BuyButtonText;
    Ref<Label> TimeLeftText;
    Ref<Label> CurrentIncomeText;
    Ref<Label> LocationProgressText;

    void Init(const LocationDef& def);
    const LocationDef& Def() const { return _data->Def; }
    void UpdateView();

private:
    void Enabled() override;

    bool CanBuy() const;
    bool IsCurrentLocation() const;
    Routine RefreshEverySecond();
    void UpdateCollectButton();
    void UpdateGoButton();
    void TryBuy();
    void TryGo();
    void TryCollect();

    LocationData* _data = nullptr;
    std::optional<LocationIncome> _income;
};

class TravelAndIncomeWindow : public BaseWindow {
public:
    Ref<SceneObject> WidgetsContainer;
    Template WidgetPrefab;

private:
    void Created() override;
};

}  // namespace Gameplay
