/*
 * Runs the shared life of a paying spot: its visibility, its instalments and its display. Each
 * change of a party's wish ends in Refresh, which combines them all and switches the collider, the
 * canvas and the tutorial arrow. Subclasses call Serve every frame; it turns the time spent in the
 * collider into an instalment, which Pay moves from the wallet to the saved payment. When nothing
 * is left to pay, the subclass takes over in PriceReached.
 */
#include "economy/money_takers/pay_spot.h"

#include <algorithm>

#include "creatures/hero/hero.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/core/time.h"
#include "engine/device/key_value_store.h"
#include "engine/physics/collider.h"
#include "foundation/colliders/counter_time_stay_in_collider.h"
#include "foundation/data/player_saves.h"
#include "foundation/locator.h"
#include "ui/particles/money_particles.h"
#include "ui/pointers/tutor_arrow.h"
#include "ui/widgets/small_widgets.h"

namespace Gameplay {

void PaySpot::SetActive(bool isActive, bool immediate) {
    _isWanted = isActive;
    Refresh(immediate);
}

void PaySpot::SetHeldBack(bool isHeldBack) {
    _isHeldBack = isHeldBack;
    Refresh(false);
}

int PaySpot::TakedMoney() const {
    return std::max(0, std::min(SavedPayment(), Price()));
}

int PaySpot::RemainingPrice() const {
    return std::max(0, Price() - TakedMoney());
}

void PaySpot::Created() {
    _placeStartScale = Place->LocalScale();
    RefreshBubble();
}

void PaySpot::Disabled() {
    if (TutorArrow* arrow = Locator::TutorArrow()) arrow->RemoveTarget(Object());
}

void PaySpot::Refresh(bool immediate) {
    _isShown = _isWanted && !_isHeldBack && IsForSale();
    // Without this, a hide still fading out would switch off a spot that has been shown again
    // meanwhile.
    _hideTween.Kill();
    TriggerCollider->SetEnabled(_isShown);
    if (_isShown) {
        ShowSpot(immediate);
    } else {
        HideSpot(immediate);
    }
}

void PaySpot::ShowSpot(bool immediate) {
    Object().SetActive(true);
    for (CanvasGroup* group : CanvasGroups) {
        Tweens::Kill(*group);
        group->Alpha = 1;
    }
    if (!immediate) FadeCanvas(true);
    if (TutorArrow* arrow = Locator::TutorArrow(); arrow && _isShown && IsArrowTarget()) arrow->AddTarget(Object());
}

void PaySpot::HideSpot(bool immediate) {
    if (TutorArrow* arrow = Locator::TutorArrow()) arrow->RemoveTarget(Object());
    if (immediate) return Object().SetActive(false);
    FadeCanvas(false);
    // The object stays active until the fade is over, since switching it off now would cut the
    // picture short. The collider is already off by then.
    _hideTween = Tweens::Timer(*this, TimeFade, {this, [this] { Object().SetActive(false); }});
}

void PaySpot::FadeCanvas(bool isVisible) {
    for (CanvasGroup* group : CanvasGroups) {
        Tweens::Kill(*group);
        group->Alpha = isVisible ? 0 : 1;
        Tweens::Fade(*group, isVisible ? 1 : 0, TimeFade);
    }
}

void PaySpot::Serve(bool mayPay) {
    const float stay = _isShown ? CounterStaying->TimeSomeoneInCollider() : 0;
    SetPlaceScaleUp(stay > 0);
    if (!mayPay || !_isShown || stay < DelayBeforeTakeMoney) return;
    // Instalments keep their own interval, whatever the frame rate. An attempt that finds the
    // wallet empty also uses up its turn.
    if (Time::Now() < _timeLastTake + DelayBetweenMoneys) return;
    _timeLastTake = Time::Now();

    // With the defaults payment starts after 1 second at the lowest rate, is halfway up at 1.5 and
    // reaches the full rate at 2.
    const float speedUp = Clamp01((stay - DelayBeforeTakeMoney) / TimeSpeedUp);
    const int instalment = InstalmentAt(speedUp);
    if (instalment < 1) return;
    Pay(instalment);
    FlyMoney(speedUp);
}

void PaySpot::SetPlaceScaleUp(bool isScaleUp) {
    // Serve calls this every frame, and without the check the tween would start over each time.
    if (_isPlaceScaleUp == isScaleUp) return;
    _isPlaceScaleUp = isScaleUp;
    const Vec3 swollen = _placeStartScale * PlaceScaleModifier;
    Tweens::Kill(*Place);
    Place->SetLocalScale(isScaleUp ? _placeStartScale : swollen);
    Tweens::Scale(*Place, isScaleUp ? swollen : _placeStartScale, ScaleDuration);
}

int PaySpot::InstalmentAt(float speedUp) const {
    const auto price = static_cast<float>(Price());
    // For a price of 1000 this grows from 5 to 20. For a price of 10 both shares round to less
    // than 1, so the minimum of 1 keeps the payment moving.
    const int wanted = std::max(1, RoundToInt(Lerp(StartPercentToTake * price, MaxPercentToTake * price, speedUp)));
    return std::min({wanted, RemainingPrice(), PlayerSaves::I().Money.Value()});
}

void PaySpot::Pay(int instalment) {
    // Lives until the method returns, so it spans the charge, the saved payment and whatever
    // PriceReached saves.
    const KeyValueStore::Transaction whole(Prefs());
    PlayerSaves::I().Money.Add(-instalment);
    SavePayment(TakedMoney() + instalment);
    RefreshBubble();
    if (RemainingPrice() > 0) return;
    if (Particle) Particle->SetActive(true);
    PriceReached();
}

// Purely for show, at a slower rate than the payment: the pause shrinks from 0.2 to 0.05 seconds
// by default, so one flying note stands for several instalments.
void PaySpot::FlyMoney(float speedUp) {
    if (Time::Now() < _timeLastSpawnParticle + Lerp(DelaySpawnParticleMax, DelaySpawnParticleMin, speedUp)) return;
    _timeLastSpawnParticle = Time::Now();
    const SceneObject& landing = ParticleEndPos ? *ParticleEndPos : *Locator::Hero()->Hips;
    Locator::UIManager()->MoneyParticleSpawner->SpawnParticles(landing.Position(), 1, true);
}

void PaySpot::RefreshBubble() {
    if (Bubble) Bubble->SetText(BubbleText());
    // The lower bound of 1 avoids a division by zero while the price is 0.
    if (PaidFill) PaidFill->FillAmount = static_cast<float>(TakedMoney()) / static_cast<float>(std::max(1, Price()));
}

std::string PaySpot::BubbleText() const {
    return std::to_string(RemainingPrice());
}

}  // namespace Gameplay
