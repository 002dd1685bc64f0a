/*
 * Builds the scene objects of a person and joins them to an animator. `AddFigure` makes a root
 * whose body carries the shadow, hangs torso, neck, head, arms, legs and an empty prop point below
 * it, then lists the moving ones in the order of the `Limb` enum. The sculpt functions draw a limb
 * round its own joint, so turning the joint swings the limb. The rest are faces, hair and clothes
 * for outfits to draw with.
 */
#include "content/figures/figure.h"

#include "engine/animation/animator.h"

namespace Content {
namespace {

using namespace Palette;

// Used twice, and the two must agree: the hips sit this far up and the shoes this far below them,
// which puts the soles at height 0.
constexpr float HipHeight = 0.48f;
// Hips at 0.48, neck 0.65 above and head 0.4 above that put the middle of the head at 1.53; with
// its radius of 0.5 the figure ends at about 2.03.
const Vec3 Neck{0, 0.65, 0};
const Vec3 HeadAboveNeck{0, 0.4, 0};
/// Everybody looks up a little, or the camera would see nothing but hair.
constexpr float ChinUp = -14;

void SculptTorso(Pen pen, const Outfit& outfit) {
    const MeshBuilder trunk = pen.At({}, {}, {1, 1, 0.85});
    trunk.Lathe({}, {{0, -0.1}, {0.28, -0.06}, {0.35, 0.08}}, outfit.Trousers, 10);
    trunk.Lathe({}, {{0.37, 0.06}, {0.37, 0.3}, {0.3, 0.56}, {0.12, 0.7}}, outfit.Top, 10);
    if (outfit.OnTorso) outfit.OnTorso(pen);
}

void SculptHead(Pen pen, const Outfit& outfit) {
    if (outfit.HasPlainHead) pen.Ball({}, HeadRadius, outfit.Skin);
    if (outfit.OnHead) outfit.OnHead(pen);
}

void SculptArm(Pen pen, const Outfit& outfit) {
    pen.Lathe({}, {{0.11, -0.4}, {0.125, -0.04}, {0.08, 0.07}, {0, 0.1}}, outfit.Top, 6);
    Bead(pen, {0, -0.47, 0}, 0.14, outfit.Skin);
}

void SculptLeg(Pen pen, const Outfit& outfit) {
    pen.Lathe({}, {{0.115, -0.38}, {0.15, 0.04}}, outfit.Trousers, 6);
    pen.At({0, -HipHeight, 0.06}, {}, {0.15, 0.2, 0.23})
        .Lathe({}, {{0, 0}, {1, 0}, {0.85, 0.65}, {0, 1}}, outfit.Shoes, 7);
}

}  // namespace

Figure AddFigure(SceneObject& parent, const Outfit& outfit, std::shared_ptr<const AnimationGraph> graph) {
    // The mesh name joins outfit and limb, as in "HostArm", so both arms ask for the same one. The
    // outfit is captured by copy, so the sculptor doesn't depend on the caller's reference.
    const auto addLimb = [&](SceneObject& to, const char* name, const Vec3& position, auto sculpt) -> SceneObject& {
        return AddPart(to, name, position,
                       Model::Named(outfit.Name + name, [outfit, sculpt](Pen pen) { sculpt(pen, outfit); }));
    };
    SceneObject& root = parent.AddChild(outfit.Name);
    SceneObject& body = AddPart(root, "Body", {}, Model::Named("FigureShadow", [](Pen pen) { pen.Shadow(0.75f); }));
    SceneObject& torso = addLimb(body, "Torso", {0, HipHeight, 0}, SculptTorso);
    SceneObject& neck = torso.AddChild("Neck", Neck);
    // The tilt sits on the face and not on the neck, because the neck is what the animator gets as
    // its head; a pose therefore adds to the tilt.
    SceneObject& face = addLimb(neck, "Head", HeadAboveNeck, SculptHead).SetLocalRotation(Euler(ChinUp, 0, 0));
    SceneObject& prop = torso.AddChild("Prop", {0, 0.4, 0.55});

    Animator& animator = root.Add<Animator>();
    animator.Graph = std::move(graph);
    // Must follow the order of the `Limb` enum, since clips index a pose by it.
    animator.Limbs = {body,
                      torso,
                      neck,
                      addLimb(torso, "Arm", {-0.36, 0.5, 0}, SculptArm),
                      addLimb(torso, "Arm", {0.36, 0.5, 0}, SculptArm),
                      addLimb(body, "Leg", {-0.17, HipHeight, 0}, SculptLeg),
                      addLimb(body, "Leg", {0.17, HipHeight, 0}, SculptLeg),
                      prop};
    return {root, animator, face, torso, prop};
}

MeshBuilder AtEyes(Pen head) {
    return OnBall(head.Both(), {}, HeadRadius - 0.025f, 22, 5);
}

MeshBuilder OnFace(Pen head, float lift) {
    return OnBall(head, {}, HeadRadius, 0, lift);
}

void FriendlyFace(Pen head) {
    Eye(AtEyes(head), 0.14f, 0.56f);
    Smile(OnFace(head, -16), {}, 0.11f, 0.022f, Wine);
}

void HairCap(Pen head, Color colour) {
    // Tipping the profile's axis 40 degrees back lifts the rim off the forehead and lowers it
    // behind. The first ring lies about 0.487 from the middle, just under the skin, so the edge
    // shows no gap.
    head.At({}, {-40, 0, 0}).Lathe({}, {{0.48, -0.08}, {0.56, 0.02}, {0.5, 0.28}, {0.3, 0.49}, {0, 0.57}}, colour, 12);
}

void Cape(Pen torso, Color outside, Color lining) {
    const std::vector<Vec2> cloth{{-0.3, 0},  {0.3, 0},     {0.6, -0.9}, {0.3, -0.8},
                                  {0, -0.95}, {-0.3, -0.8}, {-0.6, -0.9}};
    // Hangs behind the neck and leans 20 degrees, so the hem ends some 0.3 further back than the
    // collar and stays off the legs.
    const MeshBuilder hung = torso.At({0, 0.64, -0.24}, {20, 0, 0});
    hung.Slab({}, cloth, 0.04f, outside).Slab({0, 0, 0.03}, cloth, 0.02f, lining);
}

void Robe(Pen torso, Color colour) {
    torso.Lathe({}, {{0.54, -0.3}, {0.42, 0.05}, {0.36, 0.34}}, colour, 10);
}

}  // namespace Content
