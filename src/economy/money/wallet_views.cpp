/*
 * Draws the balance of MoneyHandler in two ways. One view rewrites its label at each change; the
 * other splits an added amount into coins, and its label grows as they land, so it trails the real
 * balance in between. Both listen only while enabled. A coin leaves the idle list, flies along a
 * tween sequence and returns to the list when that completes.
 */
#include "economy/money/wallet_views.h"

#include <algorithm>
#include <cmath>

#include "economy/money/money_handler.h"
#include "engine/canvas/graphics.h"
#include "engine/core/random.h"
#include "engine/tweens/tweens.h"
#include "foundation/helpers/tween_shortcuts.h"
#include "foundation/vibration.h"
#include "ui/windows/fading_panels.h"

namespace Gameplay {
namespace {

// The scale goes back to 1 first, so a pulse that interrupts another does not start from a swollen
// icon.
void PulseIcon(SceneObject& icon) {
    Tweens::Kill(icon.SetLocalScale(1));
    Pulse(icon, 1.15f, 0.1f, 0.3f, Ease::OutQuint);
}

}  // namespace

void MoneyView::Created() {
    ViewMoneyText->Text = std::to_string(MoneyHandler::Balance());
}

void MoneyView::Enabled() {
    MoneyHandler::OnValueChanged->Add(this, &MoneyView::OnValueChanged);
}

void MoneyView::Disabled() {
    MoneyHandler::OnValueChanged->RemoveAllOf(*this);
}

void MoneyView::OnValueChanged(int balance) {
    PulseIcon(*CoinIcon);
    ViewMoneyText->Text = std::to_string(balance);
}

void FlyMoneyView::Created() {
    for (int i = 0; i < MaxSpawnCoinCount; ++i) _idleCoins.emplace_back(CoinPrefab.BuildInactive(SpawnCoinParent));
    if (!ActivateWithWindow) return;
    // Subscribed here and not in Enabled, because it must outlast the view being switched off: it
    // is what switches the view on again.
    Window->OnEnableAll.Add(this, [this](bool isShown) { Object().SetActive(isShown); });
    Object().SetActive(false);
}

void FlyMoneyView::Enabled() {
    ShowValue(MoneyHandler::Balance());
    MoneyHandler::OnValueAdded->Add(this, &FlyMoneyView::OnValueAdded);
}

void FlyMoneyView::Disabled() {
    MoneyHandler::OnValueAdded->RemoveAllOf(*this);
}

void FlyMoneyView::OnValueAdded(int amount) {
    // Adding 95 at 10 per coin asks for 10 coins: nine carry 9 each and the last carries the other
    // 14, so the shares add up to the amount exactly. An amount of zero or less yields no coins.
    const int wanted = RoundToInt(std::ceil(static_cast<double>(amount) / MinAddedMoneyValuePerCoin));
    const int count = std::min(MaxSpawnCoinCount, wanted);
    for (int i = 0; i < count; ++i) {
        const int share = amount / count;
        FlyCoin(TakeCoin(), i + 1 < count ? share : amount - i * share);
    }
}

SceneObject& FlyMoneyView::TakeCoin() {
    if (_idleCoins.empty()) return CoinPrefab.BuildInactive(SpawnCoinParent);
    SceneObject& coin = *_idleCoins.back();
    _idleCoins.pop_back();
    return coin;
}

void FlyMoneyView::FlyCoin(SceneObject& coin, int share) {
    const float x = Random().Range(RandomSpawnXOffset.x, RandomSpawnXOffset.y);
    const float y = Random().Range(RandomSpawnYOffset.x, RandomSpawnYOffset.y);
    coin.SetLocalScale(0).SetPosition(SpawnCoinParent->Position() + Vec3(x, y, 0)).SetActive(true);
    // The share is credited when the move ends, before the coin shrinks away; only the completed
    // sequence puts the coin back.
    Tweens::NewSequence(coin)
        .AppendInterval(Random().Range(0.1f, 0.4f))
        .Append(Tweens::Move(coin, CoinEndFlyPoint->Position(), 0.6f).SetEase(Ease::InBack))
        .Join(Tweens::Scale(coin, 1, 0.2f).SetEase(Ease::OutCirc))
        .AppendCallback({this, [this, share] { LandCoin(share); }})
        .Append(Tweens::Scale(coin, 0, 0.2f).SetEase(Ease::InCirc))
        .OnComplete({this, [this, landed = Ref(coin)] { PutAway(*landed); }});
}

void FlyMoneyView::LandCoin(int share) {
    ShowValue(RoundToInt(static_cast<double>(_shownValue) + share));
    PulseIcon(*CoinEndFlyPoint);
    MyVibration::Haptic(MyHapticTypes::LightImpact);
}

void FlyMoneyView::PutAway(SceneObject& coin) {
    coin.SetLocalPosition({}).SetActive(false);
    _idleCoins.emplace_back(coin);
}

void FlyMoneyView::ShowValue(int value) {
    _shownValue = value;
    ViewMoneyText->Text = std::to_string(value);
}

}  // namespace Gameplay
