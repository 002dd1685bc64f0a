#pragma once

#include <optional>

#include "content/effects/effects.h"
#include "content/modelling/parts.h"
#include "engine/animation/animation_graph.h"

namespace Content {

using Moment = const ClipTime&;

/// The look of one exhibit while it is being put together. It stands on the origin, faces +z and fits 2.2 by 1.8.
/// A recipe adds parts, and then exactly one kind of scare.
class Toy {
public:
    using Parts = std::vector<Ref<SceneObject>>;

    struct Spray {
        Emitter Source;
        Vec3 Position;
    };

    /// The scare goes on `exhibit`, and the parts below `model`.
    Toy(SceneObject& exhibit, SceneObject& model) : _exhibit(exhibit), _model(model) {}

    /// What never moves.
    void Base(Model::Sculpt sculpt);
    /// `sculpt` works round `pivot`.
    SceneObject& Part(const Vec3& pivot, Model::Sculpt sculpt);
    static SceneObject& Part(SceneObject& parent, const Vec3& pivot, Model::Sculpt sculpt);
    void Glass(Model::Sculpt sculpt);
    /// Movement and particles that go on whatever happens. A pose has the parts in the order given.
    void Idles(Parts parts, Clip clip);
    void Gives(Spray spray);

    void ScaresByActing(Parts parts, Clip idle, Clip scare, std::optional<Spray> spray = {});
    /// `sculpt` is given 0 for the calm shape and 1 for the other. Gives the part.
    SceneObject& ScaresByMorphing(std::function<void(MeshBuilder, float)> sculpt);
    void ScaresBySwapping(SceneObject& calm, SceneObject& scary);
    void ScaresByLunging(SceneObject& part, const Vec3& to);
    void ScaresBySpraying(Spray spray);
    void ScaresByShaking(SceneObject& part, float degrees);
    void ScaresBySpinning(SceneObject& part, const Vec3& to, Color trail);

private:
    Animator& Animate(Parts parts, Clip idle, Clip scare);

    SceneObject& _exhibit;
    SceneObject& _model;
};

/// The head that goes with an actor's costume, with a radius of 0.5 round the pen's origin.
void CostumeHead(Pen pen, std::string_view costumeId);
/// A sheet about 2 tall with a hem on the pen's origin; `rage` runs from a mild look at 0 to a howl at 1.
void SheetGhost(Pen pen, Color cloth, float rage);

/// Jumps to 1, overshooting a little, when a scare begins.
float Pop(Moment time);
/// Degrees of a steady turn.
float Spin(Moment time, float perSecond);
/// Shrinks a part to nothing.
void Hide(LimbPose& part);

}  // namespace Content
