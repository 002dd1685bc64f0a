#pragma once

#include "engine/tweens/ease.h"
#include "foundation/singleton.h"

namespace UI {

/// An arrow that bobs over a point.
class TargetDesignationArrow : public Component {
public:
    Ref<SceneObject> Model;
    float MovingSpeed = 1;
    float MovingRange = 1;
    Ease MovingEase = Ease::InOutCubic;

    /// In use, and so not to be handed out.
    bool IsActive() const { return _isActive; }
    void SetToPoint(const Vec3& point, float delay);
    /// Without `deactivate` the arrow stays reserved.
    void HideArrow(bool deactivate);

private:
    void Created() override;
    void Bob();

    Vec3 _defaultModelPosition;
    bool _isActive = false;
};

/// Hands out bobbing arrows, and makes more as needed.
class ArrowTargetHolder : public Singleton<ArrowTargetHolder> {
public:
    Template ArrowPrefab;

    TargetDesignationArrow& SetArrowToPoint(const Vec3& point, float delay);
    TargetDesignationArrow& SetArrowToPoint(const SceneObject& point, float delay) {
        return SetArrowToPoint(point.Position(), delay);
    }

private:
    void Created() override;
    TargetDesignationArrow& AddArrow();

    std::vector<Ref<TargetDesignationArrow>> _arrows;
};

}  // namespace UI
