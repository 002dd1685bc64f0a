#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "foundation/namespaces.h"

namespace Utils {
class CounterTimeStayInCollider;
}

namespace UI {
class BubbleWidget;
}

namespace Gameplay {

/// A place on the floor that drains the player's money in growing instalments while the hero stands on it.
///
/// Several parties have a say in whether it shows: its owner (`SetActive`), the tutorial (`SetHeldBack`) and its own
/// state (`IsForSale`). Each may speak at any time, also before the spot is created, and none overrules another's no.
class PaySpot : public Component {
public:
    Ref<CounterTimeStayInCollider> CounterStaying;
    Ref<Collider> TriggerCollider;
    std::vector<Ref<CanvasGroup>> CanvasGroups;
    /// Optional: shows what is left to pay.
    Ref<BubbleWidget> Bubble;
    /// Optional: fills up as the price is paid.
    Ref<Image> PaidFill;
    /// The marker that swells under the hero.
    Ref<SceneObject> Place;
    Ref<Label> Description;
    /// Optional: where the flying money lands, in place of the hero's hips.
    Ref<SceneObject> ParticleEndPos;
    /// Optional: switched on when the price is reached.
    Ref<SceneObject> Particle;

    float DelayBeforeTakeMoney = 1;
    float DelayBetweenMoneys = 0.02f;
    float DelaySpawnParticleMin = 0.05f;
    float DelaySpawnParticleMax = 0.2f;
    float TimeFade = 0.25f;
    /// The first and the largest instalment as shares of the price, and the seconds from one to the other.
    float StartPercentToTake = 0.005f;
    float MaxPercentToTake = 0.02f;
    float TimeSpeedUp = 1;
    float PlaceScaleModifier = 1.5f;
    float ScaleDuration = 0.5f;

    void SetActive(bool isActive, bool immediate);
    /// Keeps the spot hidden whatever its owner asks meanwhile.
    void SetHeldBack(bool isHeldBack);
    bool IsShown() const { return _isShown && Object().IsActiveInHierarchy(); }

    virtual int Price() const = 0;
    /// Within 0 and the price, whatever was saved.
    int TakedMoney() const;
    int RemainingPrice() const;

protected:
    void Created() override;
    void Disabled() override;

    bool IsHeldBack() const { return _isHeldBack; }
    /// Shows or hides the spot as all parties now want it.
    void Refresh(bool immediate);
    void FadeCanvas(bool isVisible);
    /// Swells the marker under the hero, and takes an instalment if `mayPay` and one is due.
    void Serve(bool mayPay);
    void RefreshBubble();

private:
    virtual bool IsForSale() const = 0;
    virtual bool IsArrowTarget() const = 0;
    virtual int SavedPayment() const = 0;
    virtual void SavePayment(int paid) = 0;
    virtual void PriceReached() = 0;
    virtual std::string BubbleText() const;

    void ShowSpot(bool immediate);
    void HideSpot(bool immediate);
    void SetPlaceScaleUp(bool isScaleUp);
    int InstalmentAt(float speedUp) const;
    void Pay(int instalment);
    void FlyMoney(float speedUp);

    Vec3 _placeStartScale{1};
    Tween _hideTween;
    double _timeLastTake = 0;
    double _timeLastSpawnParticle = 0;
    bool _isWanted = true;
    bool _isHeldBack = false;
    bool _isShown = false;
    bool _isPlaceScaleUp = false;
};

}  // namespace Gameplay
