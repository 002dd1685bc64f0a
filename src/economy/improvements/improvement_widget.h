#pragma once

#include <string>

#include "engine/canvas/sprite.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "foundation/data/improvements.h"

namespace Gameplay {

/// One row of an improvements window: the level reached, and a button that buys the next.
class ImprovementWidget : public Component {
public:
    ImprovementId Improvement = ImprovementId::HeroCapacity;
    Ref<CanvasGroup> ItemCanvasGroup;
    Ref<Label> PriceText;
    Ref<Label> LevelText;
    Ref<Button> BuyButton;
    Ref<Image> ButtonImage;
    Sprite ButtonDefaultSprite;
    Sprite ButtonDisableSprite;
    float ItemDefaultAlpha = 1;
    float ItemDisableAlpha = 0.5f;
    /// Each half of the bounce after a purchase.
    float ScalerDuration = 0.25f;

    /// Whether the next level can be bought now.
    bool ItemActive() const { return _itemActive; }

private:
    void Enabled() override { UpdateView(); }
    void FirstFrame() override;

    virtual ImprovementsModel& Model() const = 0;
    virtual std::string PriceCaption(int price) const { return std::to_string(price); }

    void UpdateView();
    void SetItemActive(bool isActive);
    void OnMoneyChanged();
    void OnClick();
    void Bounce();

    Tween _bounce;
    bool _itemActive = false;
};

class HeroImprovementWidget : public ImprovementWidget {
    ImprovementsModel& Model() const override;
    std::string PriceCaption(int price) const override { return price == 0 ? "FREE" : std::to_string(price); }
};

class EmployeeImprovementWidget : public ImprovementWidget {
    ImprovementsModel& Model() const override;
};

}  // namespace Gameplay
