/*
 * Keeps a growing set of arrows and lends out the first one that is not in use. A lent arrow moves
 * to its point, pops in after the delay and then bobs until it is hidden. Arrows are reused rather
 * than destroyed, and one flag on each decides whether it can be lent again.
 */
#include "ui/pointers/target_arrows.h"

#include <algorithm>

#include "engine/tweens/tweens.h"

namespace UI {
namespace {

constexpr float ScaleSeconds = 0.2f;

}  // namespace

void TargetDesignationArrow::Created() {
    _defaultModelPosition = Model->LocalPosition();
    Model->SetActive(false);
}

void TargetDesignationArrow::SetToPoint(const Vec3& point, float delay) {
    _isActive = true;
    Object().SetPosition(point);
    // The bob loops forever and a hide may be half done, so both must end before the model is
    // reset.
    Tweens::Kill(*Model);
    Model->SetLocalPosition(_defaultModelPosition).SetLocalScale(0).SetActive(true);
    Tweens::Scale(*Model, 1, ScaleSeconds).SetDelay(delay).OnComplete({this, &TargetDesignationArrow::Bob});
}

void TargetDesignationArrow::Bob() {
    // Speed-based, so the setting is units a second: a range of 1 at speed 1 takes 1 s each way.
    Tweens::LocalMoveY(*Model, _defaultModelPosition.y + MovingRange, MovingSpeed)
        .SetSpeedBased()
        .SetEase(MovingEase)
        .SetLoops(LoopForever, LoopType::Yoyo);
}

void TargetDesignationArrow::HideArrow(bool deactivate) {
    const auto putAway = [this, deactivate] {
        Model->SetActive(false);
        // Cleared only after the shrink, so an arrow that is still disappearing is not handed out.
        _isActive = !deactivate;
    };
    Tweens::Kill(*Model);
    Tweens::Scale(*Model, 0, ScaleSeconds).OnComplete({this, putAway});
}

void ArrowTargetHolder::Created() {
    Singleton::Created();
    AddArrow();
}

TargetDesignationArrow& ArrowTargetHolder::AddArrow() {
    // The reference is to the arrow itself, not to its slot, so it outlives growth of the vector.
    return *_arrows.emplace_back(ArrowPrefab.Instantiate(&Object()).Get<TargetDesignationArrow>());
}

TargetDesignationArrow& ArrowTargetHolder::SetArrowToPoint(const Vec3& point, float delay) {
    const auto free = std::ranges::find_if(_arrows, [](const auto& arrow) { return !arrow->IsActive(); });
    TargetDesignationArrow& arrow = free == _arrows.end() ? AddArrow() : **free;
    arrow.SetToPoint(point, delay);
    return arrow;
}

}  // namespace UI
