/*
 * Assembles a scare bar, a multiplier strip and two wallet displays from interface elements. Each
 * public function creates its objects under the given parent, hands them to the component that
 * drives them and returns that component for the caller to finish wiring. The two wallets share
 * one look, made by AddWallet, and differ in the component put on it.
 */
#include "content/screens/gauges.h"

#include <array>

#include <fmt/core.h>

#include "content/hud/flying_pictures.h"
#include "content/kit/elements.h"
#include "ui/bars/scares_bar_widget.h"

namespace Content {
namespace {

using namespace Palette;

constexpr const char* Coin = "🪙";

// Refers to objects that the scene owns; it just carries them from AddWallet to the view being
// wired.
struct Wallet {
    SceneObject& Root;
    SceneObject& Icon;
    Label& Text;
};

// The coin is 52 high on a pill of 50, so it sticks out by 1 above and below.
Wallet AddWallet(SceneObject& parent, const Vec2& at) {
    SceneObject& pill = AddImage(parent, Sprites::Pill(), {at, {150, 50}}).Object();
    return {pill, AddImage(pill, Coin, {{14, 0}, {52, 52}, Anchors::Left}).Object(),
            AddLabel(pill, "", 28, {{15, 0}, {96, 32}})};
}

}  // namespace

ScareBar& AddScareBar(SceneObject& parent, const Vec2& at) {
    const Vec2 size{300, 32};
    SceneObject& root = AddRect(parent, "Scare bar", {at, size});
    auto& widget = root.Add<ScaresBarWidget>();
    widget.CanvasGroup = root.Add<CanvasGroup>();
    widget.Bar = AddBar(root, Sky, Box::Fill());
    widget.Bar->FillAmount = 0;
    // The ends lie half the width from the middle, at -150 and 150. The pointer starts at the
    // empty end, in step with the fill of 0.
    widget.MinPoint = AddRect(root, "Empty", {{-size.x / 2, 0}});
    widget.MaxPoint = AddRect(root, "Full", {{size.x / 2, 0}});
    widget.Pointer = AddRect(root, "Pointer", {{-size.x / 2, 0}});
    widget.PointerImage = AddImage(*widget.Pointer, {}, {});
    // Shrinks the picture alone, so the pointer that the emoji spawner receives keeps its own
    // scale.
    widget.PointerImage->Object().SetLocalScale(0.55f);
    widget.TextPercent = AddLabel(root, "", 26, {{0, -42}, {120, 30}}, Gold);
    AddEmojiSpawner(root, *widget.Pointer);

    auto& bar = root.Add<ScareBar>();
    bar.Widget = widget;
    bar.SettingsByCapacity = {{0.2f, 0.02f}, {0.2f, 0.02f}, {0.15f, 0.025f}, {0.12f, 0.03f}, {0.1f, 0.035f}};
    // Each range begins where the one before ends, so progress from 0 to 1 has no gap. Move a
    // limit in both neighbours together.
    bar.ModifiersOnProgress = {
        {{0, 0.3}, 1, "🙂", Sprites::BarFill(Sky), 0},
        {{0.3, 0.7}, 1.2f, "😨", Sprites::BarFill(Orange), 20},
        {{0.7, 1}, 1.5f, "😱", Sprites::BarFill(Red), 50},
    };
    return bar;
}

// Five steps of 80 make a Reach of 200, so the pointer travels from -200 to 200. The step centres
// run from -160 to 160, and the panel is 444 wide, which leaves a margin of 22 at both ends.
MultiplierBonusPanel& AddMultiplierPanel(SceneObject& parent, const Vec2& at) {
    constexpr std::array<std::pair<float, Color>, 5> Steps{{{2, Green}, {3, Gold}, {5, Red}, {3, Gold}, {2, Green}}};
    constexpr float StepWidth = 80;
    constexpr float Reach = StepWidth * Steps.size() / 2;

    SceneObject& root = AddImage(parent, Sprites::Panel(), {at, {2 * Reach + 44, 150}}).Object();
    auto& panel = root.Add<MultiplierBonusPanel>();
    panel.Movement = MultiplierBonusPanel::MoveType::LocalMove;
    panel.MoveRangePointer = {-Reach, Reach};
    panel.MoveCurve = Curve::EaseInOut();
    float x = StepWidth / 2 - Reach;
    for (const auto& [multiplier, colour] : Steps) {
        // Sets the multiplier and leaves the limits of the range alone. RecalculateAllRanges is
        // called once the list is complete, so a step added after that call would be missed.
        panel.Ranges.push_back({.MultiplyScoreValue = multiplier});
        AddCaption(AddImage(root, Sprites::Key(colour), {{x, 20}, {StepWidth, 68}}).Object(),
                   fmt::format("X{}", multiplier));
        x += StepWidth;
    }
    panel.RecalculateAllRanges();
    panel.Pointer = AddImage(root, Sprites::Arrow(), {{0, -32}, {56, 56}}).Object();
    return panel;
}

MoneyView& AddWalletView(SceneObject& parent, const Vec2& at) {
    const Wallet wallet = AddWallet(parent, at);
    auto& view = wallet.Root.Add<MoneyView>();
    view.ViewMoneyText = wallet.Text;
    view.CoinIcon = wallet.Icon;
    return view;
}

FlyMoneyView& AddFlyingWalletView(SceneObject& parent, const Vec2& at) {
    const Wallet wallet = AddWallet(parent, at);
    auto& view = wallet.Root.Add<FlyMoneyView>();
    view.ViewMoneyText = wallet.Text;
    view.CoinEndFlyPoint = wallet.Icon;
    // The minus undoes the wallet's own offset: with the wallet at (200, 300) this lies at (-200,
    // -300) from it, the middle of the parent. Otherwise the coins would start on the wallet
    // itself.
    view.SpawnCoinParent = AddRect(wallet.Root, "Coins", {-at});
    view.CoinPrefab = Template("Coin", [](SceneObject& coin) { AddImage(coin, Coin, {{}, {44, 44}}); });
    return view;
}

}  // namespace Content
