/*
 * Assembles the hero. The outer object holds the game components, colliders and sensors; the
 * figure below it holds the animator, the cape and the tools. `AddHero` goes from the body to the
 * figure and then to what hangs on it, since cape, tools and visitor tower need the figure's hips,
 * prop point or root. Bubble and place bar start switched off, and the tools start inactive.
 */
#include "content/figures/hero.h"

#include "content/effects/effects.h"
#include "content/figures/fittings.h"
#include "content/figures/graphs.h"
#include "content/figures/outfits.h"
#include "content/figures/props.h"
#include "creatures/effects/creature_effects.h"
#include "creatures/hero/hero_tools.h"
#include "creatures/hero/hero_visitor_interaction_event_checker.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "foundation/game_layers.h"

namespace Content {
namespace {

/// Far enough to take a visitor from across the ropes.
constexpr float Reach = 1.3f;
/// Larger than life, or his hat would hide them from the camera.
constexpr float ToolScale = 1.25f;

/// Lifts the cape while the hero is on the move.
class Billow : public Component {
public:
    Ref<Animator> Wearer;

private:
    static constexpr float LiftDegrees = 42;
    static constexpr float FlutterDegrees = 9;

    void Frame() override {
        // At 4 per second the wind takes a quarter of a second to rise or die down, so the cape
        // doesn't snap when he starts or stops.
        _wind = MoveTowards(_wind, Wearer->GetBool("is-move") ? 1 : 0, 4 * Time::Delta());
        const auto flutter = [](double speed) { return FlutterDegrees * float(std::sin(speed * Time::Now())); };
        // Wind scales the flutter too, so a resting cape hangs still. At full wind the lift swings
        // between 33 and 51 degrees.
        Object().SetLocalRotation(Euler(_wind * (LiftDegrees + flutter(19)), _wind * flutter(11), 0));
    }

    float _wind = 0;
};

void AddCape(const Figure& figure) {
    // The same point at which `Cape` hangs its cloth. The part sits here and its mesh is shifted
    // back by as much, so `Billow` turns the cape about the collar and not about the hips. Change
    // both together.
    const Vec3 collar{0, 0.64, -0.24};
    const auto sculpt = [collar](Pen pen) {
        Cape(pen.At(-collar), Palette::Orange, Palette::Red);
        // Repeats the 20 degree lean of `Cape`, so that the emblem lies along the cloth, a little
        // behind it.
        const MeshBuilder emblem = pen.At({}, {20, 0, 0}).At({0, -0.55, -0.02});
        emblem.Both().Slab({}, WingOutline(0.36f), 0.03f, Palette::Night);
    };
    AddPart(figure.Hips, "Cape", collar, sculpt).Add<Billow>().Wearer = figure.Animation;
}

void AddBody(Hero& hero) {
    SceneObject& root = hero.Object();
    root.Layer = GameLayers::Hero;
    root.Tag = "Player";
    hero.Rigidbody = root.Add<Rigidbody>();
    hero.Collider = root.Add<Collider>();
    hero.Collider->Radius = FigureRadius;
    // His own collider senses zones; visitors and rooms are left to the two sensors below, which
    // have their own radii.
    hero.Collider->Senses = LayerMask::Of({GameLayers::Zone});
    // The wide sensor finds visitors at arm's length. The one for rooms is tiny, so he counts as
    // inside a room when his middle is, not when his edge touches it.
    hero.StayTrigger = AddSensor(root, Reach, GameLayers::Visitor);
    hero.RoomTrigger = AddSensor(root, 0.1f, GameLayers::Room);
}

SceneObject& AddTool(const Figure& figure, const char* name, void (*sculpt)(Pen)) {
    // The scale is applied to the pen and not to the object, so children of the tool are not
    // enlarged with it.
    SceneObject& tool = AddPart(figure.Prop, name, {}, [sculpt](Pen pen) { sculpt(pen.At({}, {}, ToolScale)); });
    tool.SetActive(false);
    return tool;
}

void FitEffect(ToolVFX& effect, Emitter emitter, const Vec3& position, float delay) {
    // The tool's mesh is enlarged but its object is not, so the place has to be scaled here: the
    // splash at {0, 0.4, 0.2} ends up at {0, 0.5, 0.25}.
    effect.Particles = AddEffect(effect.Object(), std::move(emitter), position * ToolScale);
    effect.Delay = delay;
}

void AddTools(const Figure& figure) {
    auto& tools = figure.Root.Add<HeroToolsHolder>();
    tools.Mop = AddTool(figure, "Mop", Props::Mop);
    tools.Hammer = AddTool(figure, "Hammer", Props::Hammer);
    tools.Bucket = AddTool(figure, "Bucket", Props::Bucket);
    tools.Megaphone = AddTool(figure, "Megaphone", Props::Megaphone);
    // The effects go on the tools' own objects, so the tools must have been made first.
    FitEffect(tools.Bucket->Add<BucketVFX>(), Effects::Splash(), {0, 0.4, 0.2}, 0.6f);
    FitEffect(tools.Megaphone->Add<MegaphoneVFX>(), Effects::SoundWaves(Palette::Lemon), {0, 0, 0.8}, 0.4f);
}

ProgressBarLookAtCameraWidget& AddMaxBubble(SceneObject& hero) {
    SceneObject& board = AddBillboard(hero, "Max bubble", 0);
    AddCaption(AddImage(board, Sprites::Key(Palette::Red), {{0, 74}, {78, 42}}).Object(), "MAX");
    auto& bubble = board.Add<ProgressBarLookAtCameraWidget>();
    bubble.CanvasGroup = board.Add<CanvasGroup>();
    bubble.FollowToTarget = true;
    bubble.SetActive(false, true, true);
    return bubble;
}

ProgressBarLookAtCameraWidget& AddPlaceBar(SceneObject& hero) {
    // At his feet, where no load covers it; and full, because a full one stays hidden when he walks into a room.
    auto& bar = AddBillboard(hero, "Place bar", 0).Add<ProgressBarLookAtCameraWidget>();
    FillBar(bar, Palette::Slime, {{0, -56}, {84, 20}});
    bar.SetProgress(1);
    return bar;
}

}  // namespace

Hero& AddHero(SceneObject& parent) {
    SceneObject& root = parent.AddChild("Hero");
    auto& hero = root.Add<Hero>();
    AddBody(hero);

    const Figure figure = AddFigure(root, HeroOutfit(), Graphs::ForHero());
    // The figure's root is a child of the hero's object, so the model can be handled apart from
    // the object that carries the colliders.
    hero.Model = figure.Root;
    hero.Animator = figure.Animation;
    hero.Hips = figure.Hips;
    hero.MoveParticle = AddRunningEffect(root, Effects::FootDust(), {0, 0.1, -0.2}).Object();
    AddCape(figure);
    AddTools(figure);

    // The tower stands on his hat, so it never hides him, and it rises with him on a ride.
    hero.Inv = root.Add<HeroInventory>();
    FitForVisitors(*hero.Inv, {0, 2.1, -0.05});
    // Keeping the local position means that the seat's 2.1 now counts from the hips and no longer
    // from the ground. Neck, head and hat reach about 2.1 above the hips too (0.65 + 0.4 + 0.4 +
    // 0.645), which sets the lowest visitor on the hat.
    hero.Inv->Container->SetParent(&figure.Hips, Keep::Local);
    hero.Inv->BubbleMax = AddMaxBubble(root);
    hero.PlaceVisitorProgressBar = AddPlaceBar(root);
    root.Add<HeroVisitorInteractionEventChecker>().Hero = hero;
    return hero;
}

}  // namespace Content
