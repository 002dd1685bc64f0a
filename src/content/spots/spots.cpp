#include "content/spots/spots.h"

#include "content/effects/effects.h"
#include "content/figures/props.h"
#include "content/kit/elements.h"
#include "content/modelling/colliders.h"
#include "content/spots/spot_models.h"
#include "content/view.h"
#include "creatures/hero/hero.h"
#include "engine/core/time.h"
#include "foundation/colliders/counter_time_stay_in_collider.h"
#include "foundation/colliders/physics_relays.h"
#include "foundation/game_layers.h"
#include "foundation/guid.h"
#include "foundation/locator.h"
#include "ui/visuals/scene_visuals.h"
#include "ui/widgets/small_widgets.h"

namespace Content {
namespace {

using namespace Palette;

constexpr LayerMask HeroOnly = LayerMask::Of({GameLayers::Hero});
const Vec2 PlateSize{128, 108};
/// Smaller than the plate, so that the hero must really stand on it.
const Vec2 ZoneSize{1.6, 1.3};
/// The camera looks at the floor aslant, so pictures on it are drawn taller than they are meant to look.
const Vec3 Unsquashed{1, 1.25, 1};

SceneObject& AddZone(SceneObject& parent, std::string name, const Vec3& position) {
    SceneObject& zone = parent.AddChild(std::move(name), position);
    AddTrigger(zone, GameLayers::Zone).Box = ZoneSize;
    return zone;
}

/// A place that tells when the hero steps on and off.
template <class Place>
Place& AddPlace(SceneObject& parent, std::string name, const Vec3& position) {
    SceneObject& zone = AddZone(parent, std::move(name), position);
    auto& place = zone.Add<Place>();
    place.Entrance = zone.Add<EnterTrigger>();
    place.Exit = zone.Add<ExitTrigger>();
    place.Entrance->Layers = place.Exit->Layers = HeroOnly;
    return place;
}

CanvasGroup& AddPlate(SceneObject& parent, Color colour, Color corners) {
    SceneObject& canvas = AddFloorCanvas(parent, "Plate");
    AddImage(canvas, Sprites::SpotPlate(), {{}, PlateSize}, colour.WithAlpha(0.86f));
    AddImage(canvas, Sprites::SpotCorners(), {{}, PlateSize + 8.f}, corners);
    return canvas.Add<CanvasGroup>();
}

template <class Picture>
Picture& Unsquash(Picture& picture) {
    picture.Object().SetLocalScale(Unsquashed);
    return picture;
}

/// Keeps what is left to pay in view while the hero pays. He would hide the price wherever it lay on the plate, so it
/// floats at his feet then, drawn over the world, where neither he nor his load covers it.
class PriceTag : public Component {
public:
    Ref<CounterTimeStayInCollider> Payer;
    /// The price on the plate, which the tag stands in for.
    Ref<BubbleWidget> OnPlate;
    Ref<Label> Text;

private:
    /// From the hero's feet down the screen, in scene units: clear of his shoes.
    static constexpr float BelowFeet = 1.2f;
    static constexpr float GlideRate = 15;

    void Frame() override {
        const Hero* hero = Locator::Hero();
        const bool isPaying = hero && Payer->IsSomeoneInCollider();
        SceneObject& board = *Text->Object().Parent();
        SceneObject& plateLabel = OnPlate->Label->Object();
        if (board.IsActiveSelf() != isPaying) {
            // It rises from where the price lies on the plate, and sinks back there.
            board.SetActive(isPaying);
            board.SetPosition(plateLabel.Position());
            plateLabel.SetActive(!isPaying);
        }
        if (!isPaying) return;
        Text->Text = OnPlate->Text();
        const Vec3 belowFeet = hero->Object().Position() + board.Rotation() * Vec3(0, -BelowFeet, 0);
        board.SetPosition(Lerp(board.Position(), belowFeet, Time::Delta() * GlideRate));
    }
};

void AddPriceTag(PaySpot& spot) {
    SceneObject& board = AddFloatingCanvas(spot.Object(), "Price tag", {});
    spot.CanvasGroups.emplace_back(board.Add<CanvasGroup>());
    board.SetActive(false);
    auto& tag = spot.Object().Add<PriceTag>();
    tag.Payer = spot.CounterStaying;
    tag.OnPlate = spot.Bubble;
    // As large as the price on the swollen plate looks.
    tag.Text = AddLabel(board, "", 34, {{}, {80, 36}});
}

void DressPaySpot(PaySpot& spot, Sprite icon, Color corners) {
    SceneObject& zone = spot.Object();
    spot.TriggerCollider = zone.Get<Collider>();
    spot.CounterStaying = zone.Add<CounterTimeStayInCollider>();
    spot.CounterStaying->Layers = HeroOnly;
    spot.Place = spot.ParticleEndPos = zone.AddChild("Marker");
    spot.PlaceScaleModifier = 1.25f;

    SceneObject& plate = spot.CanvasGroups.emplace_back(AddPlate(*spot.Place, Ink, corners))->Object();
    spot.PaidFill = AddImage(plate, Sprites::SpotPlate(), {{}, PlateSize - 12.f}, Green.WithAlpha(0.8f));
    spot.Description = Unsquash(AddLabel(plate, "", 16, {{0, 38}, {108, 16}}, corners));
    Unsquash(AddImage(plate, icon, {{-34, -11}, {48, 48}}));
    Unsquash(AddImage(plate, "💵", {{25, 9}, {28, 28}}));
    spot.Bubble = plate.Add<BubbleWidget>();
    spot.Bubble->Label = Unsquash(AddLabel(plate, "", 29, {{25, -25}, {66, 30}}));
    AddPriceTag(spot);
}

CanvasGroup& DressPlace(SceneObject& zone, Sprite icon, std::string title, Color colour, void (*prop)(Pen),
                        const Vec3& propPlace = {0, 0, 1.65}) {
    CanvasGroup& plate = AddPlate(zone, colour.Shaded(0.42f), Lerp(colour, Snow, 0.45f));
    Unsquash(AddImage(plate.Object(), icon, {{0, 14}, {48, 48}}));
    Unsquash(AddLabel(plate.Object(), std::move(title), 22, {{0, -32}, {110, 22}}));
    AddPart(zone, "Prop", propPlace, prop).SetLocalRotation(TowardsCamera);
    return plate;
}

/// Shrinks a prize away while the hero stands in its place.
class MakeWay : public Component {
    static constexpr float Near = 1.5f;
    static constexpr float ShrinkSeconds = 0.2f;

    void Frame() override {
        const Hero* hero = Locator::Hero();
        const bool isInWay = hero && Distance(hero->Object().Position(), Object().Position()) < Near;
        Object().SetLocalScale(MoveTowards(Object().LocalScale().x, isInWay ? 0 : 1, Time::Delta() / ShrinkSeconds));
    }
};

/// Returns the tag's label.
Label& DressRewardSpot(SceneObject& zone, std::string tag, Color colour, SharedModel prize) {
    SceneObject& floor = AddFloorCanvas(zone, "Plate");
    AddImage(floor, Sprite::Glow(), {{}, {210, 210}}, colour.WithAlpha(0.55f));
    AddRays(floor, {{}, {150, 150}}, Snow);
    AddImage(floor, Sprites::Ring(), {{}, {122, 122}}, colour);
    AddRunningEffect(zone, Effects::Embers(colour, 0.9f));

    SceneObject& pedestal = zone.AddChild("Pedestal", {0, 0.4, 0}).Add<MakeWay>().Object();
    auto& hover = AddPart(pedestal, "Prize", {}, std::move(prize)).Add<WiggleAndScrollComponent>();
    hover.SpeedWiggle = 2.5f;
    hover.AmplitudeWiggle = 0.12f;

    SceneObject& sign = AddFloatingCanvas(zone, "Tag", {0, 0, -1.45});
    return AddCaption(AddImage(sign, Sprites::Key(Sprites::Advertised), {{}, {128, 46}}).Object(), "🎬 " + tag);
}

/// Keeps a money spot's tag at what it offers.
class MoneyTag : public Component {
public:
    Ref<Label> Text;

private:
    void Frame() override {
        const int amount = Object().Get<MoneyRewardProp>()->Amount();
        if (std::exchange(_shown, amount) != amount) Text->Text = "🎬 +" + std::to_string(amount);
    }

    int _shown = 0;
};

}  // namespace

MoneyTakerLogic& AddPaySpot(SceneObject& parent, const Vec3& position, const Id& sold, Sprite icon) {
    auto& spot = AddZone(parent, "Pay spot", position).Add<MoneyTakerLogic>();
    spot.Sold = sold;
    DressPaySpot(spot, icon, Snow);
    // Beside the spot rather than below it, so that it plays on when the spot has gone.
    spot.Particle = AddHiddenEffect(parent, Effects::Confetti(), position + Axes::Up);
    return spot;
}

UpgradeMoneyTaker& AddUpgradeSpot(SceneObject& parent, const Vec3& position, std::string identifier, Sprite icon,
                                  std::string description) {
    SceneObject& zone = AddZone(parent, "Upgrade spot", position);
    zone.Add<GUID>(std::move(identifier));
    auto& spot = zone.Add<UpgradeMoneyTaker>();
    DressPaySpot(spot, icon, Gold);
    spot.Place->Add<UpgradeMoneyTakerView>();
    spot.SetDescription(std::move(description));
    return spot;
}

ImprovementsPlace& AddImprovementsPlace(SceneObject& parent, const Vec3& position, ImprovementWindowType type,
                                        std::vector<BuyBlockerId> blockers) {
    auto& place = AddPlace<ImprovementsPlace>(parent, "Improvements place", position);
    place.WindowType = type;
    place.BuyBlockers = std::move(blockers);
    place.ShowOnUnlock = true;
    place.CanvasGroups.emplace_back(type == ImprovementWindowType::Hero
                                        ? DressPlace(place.Object(), "💪", "TRAIN", Magenta, SpotModels::Gym)
                                        : DressPlace(place.Object(), "📋", "STAFF", Teal, SpotModels::StaffDesk));
    return place;
}

PassiveIncomePlace& AddTravelSpot(SceneObject& parent, const Vec3& position, float side) {
    auto& place = AddPlace<PassiveIncomePlace>(parent, "Travel spot", position);
    // Beside the plate, because the elevator is behind it.
    DressPlace(place.Object(), "🗺️", "TRAVEL", Blue, SpotModels::Signpost, {2 * side, 0, 0.2});
    return place;
}

MoneyRewardProp& AddMoneyRewardSpot(SceneObject& manager, const Vec3& position) {
    auto& spot = AddPlace<MoneyRewardProp>(manager, "Money offer", position);
    Label& tag = DressRewardSpot(spot.Object(), "", Slime, Model::Named("money bag", SpotModels::MoneyBag));
    spot.Object().Add<MoneyTag>().Text = tag;
    return spot;
}

BicycleRewardProp& AddBicycleRewardSpot(SceneObject& manager, const Vec3& position) {
    auto& spot = AddPlace<BicycleRewardProp>(manager, "Bicycle offer", position);
    const auto bicycle = [](Pen pen) { Props::Bicycle(pen.At({}, {}, 0.85), 0); };
    DressRewardSpot(spot.Object(), "BIKE", Gold, Model::Named("offered bicycle", bicycle));
    return spot;
}

GyroscooterRewardProp& AddGyroscooterRewardSpot(SceneObject& manager, const Vec3& position) {
    auto& spot = AddPlace<GyroscooterRewardProp>(manager, "Gyroscooter offer", position);
    DressRewardSpot(spot.Object(), "SPEED", Sky, Model::Named("offered gyroscooter", Props::Gyroscooter));
    return spot;
}

}  // namespace Content
