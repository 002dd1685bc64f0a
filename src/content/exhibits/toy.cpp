/*
 * Assembles an exhibit from sculpted parts and gives it its scare. Parts, animators and most
 * effects go below `_model`, while the scarecrow component that a ScaresBy method adds goes on
 * `_exhibit`. Movement is built in Animate, which both Idles and ScaresByActing use; the other
 * scares hand parts, points or particles to their component. The free functions at the end are
 * sculpts and timing helpers that the recipes share.
 */
#include "content/exhibits/toy.h"

#include <cmath>

#include "content/figures/outfits.h"
#include "engine/animation/animator.h"
#include "locations/rooms/scarecrows/moving_scarecrows.h"
#include "locations/rooms/scarecrows/switching_scarecrows.h"

namespace Content {

using namespace Palette;

void Toy::Base(Model::Sculpt sculpt) {
    // The sculpt is moved into the new lambda, as it may be run after this call has returned.
    AddPart(_model, "Base", {}, [sculpt = std::move(sculpt)](Pen pen) { sculpt(pen.Shadow(1.45f)); });
}

SceneObject& Toy::Part(const Vec3& pivot, Model::Sculpt sculpt) {
    return Part(_model, pivot, std::move(sculpt));
}

SceneObject& Toy::Part(SceneObject& parent, const Vec3& pivot, Model::Sculpt sculpt) {
    // An empty sculpt gives a bare pivot without a mesh, to which other parts can be attached.
    return sculpt ? AddPart(parent, "Part", pivot, std::move(sculpt)) : parent.AddChild("Pivot", pivot);
}

void Toy::Glass(Model::Sculpt sculpt) {
    // Needs a real sculpt: for an empty one Part makes a bare pivot and adds no renderer to fetch
    // here.
    Material& look = Part({}, std::move(sculpt)).Get<MeshRenderer>()->Look;
    look.RenderQueue = Material::TransparentQueue;
    look.Tint.A = 0.3f;
}

Animator& Toy::Animate(Parts parts, Clip idle, Clip scare) {
    auto graph = std::make_shared<AnimationGraph>();
    AnimationLayer& layer = graph->AddLayer();
    AnimationState& calm = layer.Add("calm", std::move(idle));
    // Without a scare clip the graph has the calm state alone and no transitions, which is what
    // Idles asks for.
    if (scare) {
        const std::string key(AnimatorsScarecrow::IsScareKey);
        AnimationState& scaring = layer.Add("scaring", std::move(scare));
        // Both transitions test the key that AnimatorsScarecrow declares, one for set and one for
        // unset. The short blend lets the scare snap in, and the long one lets it settle slowly.
        calm.To(scaring).When(key).Blend(0.06f);
        scaring.To(calm).Unless(key).Blend(0.45f);
    }
    Animator& animator = _model.Add<Animator>();
    animator.Graph = std::move(graph);
    animator.Limbs = std::move(parts);
    return animator;
}

void Toy::Idles(Parts parts, Clip clip) {
    Animate(std::move(parts), std::move(clip), {});
}

void Toy::Gives(Spray spray) {
    AddRunningEffect(_model, std::move(spray.Source), spray.Position);
}

void Toy::ScaresByActing(Parts parts, Clip idle, Clip scare, std::optional<Spray> spray) {
    Animator& animator = Animate(std::move(parts), std::move(idle), std::move(scare));
    // Exactly one component is added: the plain one without a spray, or else the one that also
    // holds particles.
    if (!spray) {
        _exhibit.Add<AnimatorsScarecrow>().Animators = {animator};
        return;
    }
    auto& scarecrow = _exhibit.Add<AnimatorsAndParticlesScarecrow>();
    scarecrow.Animators = {animator};
    scarecrow.ParticleSystems = {AddEffect(_model, std::move(spray->Source), spray->Position)};
}

SceneObject& Toy::ScaresByMorphing(std::function<void(MeshBuilder, float)> sculpt) {
    SceneObject& part = AddPart(_model, "Part", {}, Model::Blending(std::move(sculpt)));
    auto& scarecrow = _exhibit.Add<BlendShapeScarecrow>();
    scarecrow.MeshRenderers = {part.Get<MeshRenderer>()};
    scarecrow.TargetBlendShapeValue = MeshRenderer::FullBlendWeight;
    scarecrow.TweenTime = 0.25f;
    return part;
}

void Toy::ScaresBySwapping(SceneObject& calm, SceneObject& scary) {
    // The pair starts with `calm` showing and `scary` off. The poof hangs below `scary`, so it
    // belongs to that part and not to the exhibit as a whole.
    scary.SetActive(false);
    AddRunningEffect(scary, Effects::Poof(0.7f));
    auto& scarecrow = _exhibit.Add<EnableDisableScarecrow>();
    scarecrow.Targets = {calm, scary};
    scarecrow.DisableDelay = 3;
}

void Toy::ScaresByLunging(SceneObject& part, const Vec3& to) {
    auto& scarecrow = _exhibit.Add<MoveToScarecrow>();
    scarecrow.MoveTarget = part;
    // The target is a sibling of the part, so `to` is in the same coordinates as the part's own
    // position and does not travel with it. The part must have a parent.
    scarecrow.EndPosTransform = part.Parent()->AddChild("LungePoint", to);
}

void Toy::ScaresBySpraying(Spray spray) {
    _exhibit.Add<ParticleScarecrow>().Particle = AddHiddenEffect(_model, std::move(spray.Source), spray.Position);
}

void Toy::ScaresByShaking(SceneObject& part, float degrees) {
    auto& scarecrow = _exhibit.Add<ShakeScarecrow>();
    scarecrow.ShakeTarget = part;
    scarecrow.Strength = degrees;
}

void Toy::ScaresBySpinning(SceneObject& part, const Vec3& to, Color trail) {
    auto& scarecrow = _exhibit.Add<SkullScarecrow>();
    scarecrow.Skull = part;
    // Records where the part is now, so place the part before calling this. Both points are
    // siblings that stay put, while the embers hang on the part and follow it.
    scarecrow.StartPoint = part.Parent()->AddChild("StartPoint", part.LocalPosition());
    scarecrow.ScarePoint = part.Parent()->AddChild("ScarePoint", to);
    scarecrow.Particle = AddHiddenEffect(part, Effects::Embers(trail, 0.9f));
}

void CostumeHead(Pen pen, std::string_view costumeId) {
    const Outfit outfit = FindCostume(costumeId).Dress();
    const MeshBuilder head = pen.At({}, {-18, 0, 0});
    // Outfits without a plain head get no ball, and OnHead has to draw all that shows.
    if (outfit.HasPlainHead) head.Ball({}, HeadRadius, outfit.Skin);
    outfit.OnHead(head);
}

void SheetGhost(Pen pen, Color cloth, float rage) {
    const Paint sheet = Glowing(cloth, 0.3f);
    pen.Lathe({}, {{0.72, 0.1}, {0.62, 0.6}, {0.6, 1.3}, {0.5, 1.65}, {0.28, 1.85}, {0, 1.92}}, sheet);
    Bead(pen.Around(8), {0, 0.12, 0.56}, 0.23, sheet);
    // The arms swing with `rage` from -25 degrees at 0 to 75 - 25 = 50 degrees at 1.
    Spike(pen.Both().At({0.45, 0.95, 0.1}, {0, 0, 75 * rage - 25}), {}, {0.75, 0, 0}, 0.26f, sheet);
    const Vec3 head{0, 1.3, 0};
    const MeshBuilder eye = OnBall(pen.Both(), head, 0.62f, 22, 26).At({}, {0, 0, -35 * rage}, 1 + 0.2 * rage);
    Spot(eye, {}, {0.11, 0.15}, Glowing(Lerp(Ink, Red, rage)));
    Spot(OnBall(pen, head, 0.64f, 0, -4 - 8 * rage).At({}, {}, 0.55 + 1.4 * rage), {}, {0.13, 0.15}, Glowing(Ink));
}

float Pop(Moment time) {
    // The first ramp climbs to 1.2 by 0.15 s, and the second takes 0.2 off again by 0.35 s, so the
    // value then rests at 1.
    return 1.2f * time.Ramp(0, 0.15f) - 0.2f * time.Ramp(0.15f, 0.35f);
}

float Spin(Moment time, float perSecond) {
    // Dropping whole turns keeps the angle within one circle: 0.6 turns a second after 2 s is 1.2
    // turns, which gives 0.2 * 360 = 72.
    return 360 * std::fmod(time.Seconds * perSecond, 1.f);
}

void Hide(LimbPose& part) {
    // Grow is added to the natural size of 1, so -1 leaves a scale of 0, and a Grow of 0 changes
    // nothing.
    part.Grow = Vec3(-1);
}

}  // namespace Content
