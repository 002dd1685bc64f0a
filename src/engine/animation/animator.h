#pragma once

#include "engine/animation/animation_graph.h"
#include "engine/scene/listed.h"

namespace Engine {

/// Plays an animation graph on some limbs. Whenever it is switched on it starts from the graph's first states; its
/// bools and floats are kept, and its triggers are dropped when it is switched off.
class Animator : public Listed<Animator> {
public:
    /// For the frame loop.
    static void UpdateAll();

    std::shared_ptr<const AnimationGraph> Graph;
    /// Their local poses when the animator is created are the rest. An entry may be empty.
    std::vector<Ref<SceneObject>> Limbs;
    float Speed = 1;

    void SetBool(std::string_view name, bool value) { Set(name, value ? 1 : 0, false); }
    void SetFloat(std::string_view name, float value) { Set(name, value, false); }
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { Set(name, 1, true); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    float GetFloat(std::string_view name) const;

    const std::string& StateName(std::size_t layer = 0) const { return _layers.at(layer).State->Name; }

private:
    struct Parameter {
        std::string Name;
        float Value;
        bool IsTrigger;
    };

    struct PlayingLayer {
        const AnimationLayer* Layer;
        const AnimationState* State = nullptr;
        float Seconds = 0;
        float BlendSeconds = 0;
        float BlendLeft = 0;
        Pose BlendFrom;
        Pose Shown;
    };

    struct Rest {
        Vec3 Position;
        Quat Rotation;
        Vec3 Scale;
    };

    void Created() override;
    void Enabled() override;
    void Disabled() override;

    void Set(std::string_view name, float value, bool isTrigger);
    void Update();
    void Advance(PlayingLayer& layer, bool parametersChanged);
    const Transition* FindTransition(const PlayingLayer& layer) const;
    void Take(PlayingLayer& layer, const Transition& transition);
    void Enter(PlayingLayer& layer, const AnimationState* state);
    void Evaluate(PlayingLayer& layer);
    void PoseLimbs();

    std::vector<Parameter> _parameters;
    std::vector<PlayingLayer> _layers;
    std::vector<Rest> _rests;
    bool _needsLook = true;
};

}  // namespace Engine
