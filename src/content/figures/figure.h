#pragma once

#include "content/modelling/parts.h"
#include "engine/animation/animation_graph.h"

namespace Content {

/// The places of a figure's limbs in a `Pose`. `Prop` is what both hands hold in front of the chest.
namespace Limb {
enum : std::size_t { Body, Torso, Head, LeftArm, RightArm, LeftLeg, RightLeg, Prop };
}

inline constexpr float HeadRadius = 0.5f;

/// What tells one figure from another. All of them have the same build.
struct Outfit {
    /// Figures with one name share their meshes.
    std::string Name;
    Color Skin;
    Color Top;
    Color Trousers;
    Color Shoes = Palette::Ink;
    /// Hair, hats and faces, round the middle of the head.
    Model::Sculpt OnHead;
    /// Round the hips; the neck is 0.65 above them.
    Model::Sculpt OnTorso;
    bool HasPlainHead = true;
};

/// A person about 2 units tall who stands on the origin and looks towards +z.
struct Figure {
    /// Carries the animator.
    SceneObject& Root;
    Animator& Animation;
    /// The middle of the head.
    SceneObject& Face;
    SceneObject& Hips;
    SceneObject& Prop;
};

/// `parent` must be inactive.
Figure AddFigure(SceneObject& parent, const Outfit& outfit, std::shared_ptr<const AnimationGraph> graph);

/// Pens on a head: one for both eyes, and one on the middle line, `lift` degrees up.
MeshBuilder AtEyes(Pen head);
MeshBuilder OnFace(Pen head, float lift);
void FriendlyFace(Pen head);
/// Covers the top and the back of a head.
void HairCap(Pen head, Color colour);
void Cape(Pen torso, Color outside, Color lining);
/// A skirt from the chest to the shins.
void Robe(Pen torso, Color colour);

}  // namespace Content
