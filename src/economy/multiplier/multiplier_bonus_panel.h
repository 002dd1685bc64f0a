#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "foundation/namespaces.h"

namespace Gameplay {

class MultiplierBonusPanel;

/// One stretch of the pointer's travel and the multiplier that it is worth.
struct MultipierBonusData {
    float MultiplyScoreValue = 1;
    /// The lowest and the highest pointer value, both included.
    Vec2 MinMaxOffset;
    Vec2 GlobalRange;
    Ref<MultiplierBonusPanel> Panel;

    void Init(MultiplierBonusPanel& panel);
    void ChangeOffset(const Vec2& newOffset) { MinMaxOffset = newOffset; }
    void ChangeMinOffsetValue(float value) { MinMaxOffset.x = value; }
    void ChangeMaxOffsetValue(float value) { MinMaxOffset.y = value; }
    /// Has the panel close the gaps to this range's neighbours.
    void Recalculate();
    bool Contains(float value) const { return MinMaxOffset.x <= value && value <= MinMaxOffset.y; }
};

/// A pointer that sweeps over ranges of multipliers until it is stopped.
class MultiplierBonusPanel : public Component {
public:
    enum class MoveType {
        /// Turns about its z axis; the travel is in degrees.
        LocalRotate,
        /// Slides along its x axis.
        LocalMove,
    };

    Event<float> OnChangeMultiplyValue;
    Event<float> OnGetFinalMultiplyValue;
    float MoveDuration = 1;
    bool IsInverseMove = false;
    Curve MoveCurve;
    MoveType Movement = MoveType::LocalRotate;
    Vec2 MoveRangePointer;
    Ref<SceneObject> Pointer;
    /// In order along the travel.
    std::vector<MultipierBonusData> Ranges;

    void StartMovePointer();
    void StopMovePointer();

    /// Gives a panel without ranges its first one.
    void Validate();
    /// Splits the travel into equal ranges.
    void RecalculateAllRanges();
    /// Makes `range`, which is one of `Ranges`, meet its neighbours or the ends of the travel.
    void RecalculateRanges(MultipierBonusData& range);

private:
    void FirstFrame() override { StartMovePointer(); }

    Tween Sweep(float from, float to);
    void SetPointerValue(float value);
    float PointerValue() const;
    Routine WatchPointer();
    void CheckMultiplier();

    float _currentMultiplyValue = 0;
    std::optional<std::size_t> _currentRange;
    Tween _sweep;
    RoutineHandle _watch;
};

}  // namespace Gameplay
