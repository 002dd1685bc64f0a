#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace UI {

/// Circles the hero and points at the first of its targets, fading as the hero gets close.
class TutorArrow : public Component {
public:
    Ref<SceneObject> Arrow;
    Ref<Engine::CanvasGroup> CanvasGroup;
    float Radius = 1.5f;
    /// How much closer than a near target the arrow stays.
    float Offset = 0.5f;
    float FadeRadius = 5;
    float ZeroFadePercent = 0.55f;
    float SpeedMaxAlphaChange = 5;
    /// Off, the arrow fades away whatever its targets.
    bool IsActive = true;

    void AddTarget(SceneObject& target);
    void RemoveTarget(const SceneObject& target);
    void RemoveAllTargets() { _targets.clear(); }
    SceneObject* CurrentTarget() const { return _targets.empty() ? nullptr : _targets.front().Get(); }

private:
    void Frame() override;

    std::vector<Ref<SceneObject>> _targets;
    float _maxAlpha = 1;
};

}  // namespace UI
