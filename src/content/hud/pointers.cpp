/*
 * Builds the signs that guide the player: an arrow round the hero, rings on the floor, arrows over
 * targets and a tapping hand. The functions only assemble the objects and hand them to the
 * components that move and fade them. Rings and hand start with an opacity of zero, so they stay
 * unseen until something raises it.
 */
#include "content/hud/pointers.h"

#include "content/kit/elements.h"
#include "content/modelling/parts.h"

namespace Content {
namespace {

using namespace Palette;

CanvasGroup& AddHiddenGroup(SceneObject& object) {
    auto& group = object.Add<CanvasGroup>();
    group.Alpha = 0;
    return group;
}

void BuildTargetArrow(SceneObject& root) {
    // The outline is turned round the upright axis, with radius first and height second. It starts
    // at the tip, widens to 0.5 at a height of 0.6, then narrows to a shaft, so the arrow points
    // down at its own origin.
    const auto sculpt = [](Pen pen) {
        pen.Lathe({}, {{0, 0}, {0.5, 0.6}, {0.2, 0.6}, {0.2, 1.2}, {0, 1.2}}, Glowing(Gold, 0.6f));
    };
    root.Add<TargetDesignationArrow>().Model =
        AddPart(root, "Arrow", {0, 1.5, 0}, Model::Named("target arrow", sculpt));
}

}  // namespace

TutorArrow& AddTutorArrow(SceneObject& hero) {
    auto& tutor = hero.AddChild("Tutor arrow").Add<TutorArrow>();
    tutor.Radius = 1.7f;
    tutor.FadeRadius = 3.6f;
    tutor.Arrow = tutor.Object().AddChild("Arrow");
    // With the canvas's own lift of 0.06 the picture lies 0.11 above the arrow object, clear of a
    // circle wave, which lies 0.08 above its position.
    SceneObject& canvas = AddFloorCanvas(*tutor.Arrow, "Picture", {0, 0.05, 0});
    AddImage(canvas, Sprite::Glow(), {{}, {130, 130}}, Gold.WithAlpha(0.5f));
    AddImage(canvas, Sprites::Arrow(), {{}, {76, 76}}, Lemon);
    tutor.CanvasGroup = canvas.Add<CanvasGroup>();
    return tutor;
}

CircleTutor& AddCircleWave(SceneObject& parent, const Vec3& position, Color colour) {
    SceneObject& canvas = AddFloorCanvas(parent, "Circle wave", position + Axes::Up * 0.02f);
    // Each ring has its own group, so that the three can fade independently of one another.
    for (int i = 0; i < 3; ++i) AddHiddenGroup(AddImage(canvas, Sprites::Ring(), {{}, {128, 128}}, colour).Object());
    return canvas.Add<CircleTutor>();
}

ArrowTargetHolder& AddTargetArrows(SceneObject& scene) {
    auto& holder = scene.AddChild("Target arrows").Add<ArrowTargetHolder>();
    holder.ArrowPrefab = Template("Target arrow", BuildTargetArrow);
    return holder;
}

HandUI& AddTappingHand(SceneObject& canvas) {
    SceneObject& root = AddRect(canvas, "Hand", {});
    auto& hand = root.Add<HandUI>();
    hand.TutorialTapCanvas = AddHiddenGroup(AddImage(root, Sprites::Ring(), {{}, {84, 84}}).Object());
    // The image that shrinks with each tap is an empty one at the fingertip, so that the finger stays on its target.
    hand.TutorialHandImage = AddImage(root, {}, {});
    AddImage(hand.TutorialHandImage->Object(), "👆", {{16, -52}, {100, 100}});
    // The group sits on the empty image, and the finger is its child, so one opacity fades both.
    hand.TutorialHandCanvas = AddHiddenGroup(hand.TutorialHandImage->Object());
    return hand;
}

}  // namespace Content
