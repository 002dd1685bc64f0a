/*
 * Sweeps a pointer back and forth with a looping tween, while a routine looks up each frame which
 * range it is in and announces a changed multiplier. Stopping ends both and announces the last
 * multiplier found. The remaining methods lay the ranges out along the travel, so that neighbours
 * share a boundary.
 */
#include "economy/multiplier/multiplier_bonus_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/tweens/tweens.h"

namespace Gameplay {

void MultipierBonusData::Init(MultiplierBonusPanel& panel) {
    Panel = panel;
    GlobalRange = panel.MoveRangePointer;
}

void MultipierBonusData::Recalculate() {
    Panel->RecalculateRanges(*this);
}

void MultiplierBonusPanel::StartMovePointer() {
    float start = MoveRangePointer.x;
    float end = MoveRangePointer.y;
    // The inverse setting swaps the ends for a rotating pointer only; a sliding one starts at x
    // regardless.
    if (IsInverseMove && Movement == MoveType::LocalRotate) std::swap(start, end);
    SetPointerValue(start);
    _sweep.Kill();
    // The second sweep ends where the first begins, so the loop repeats without a jump.
    _sweep = Tweens::NewSequence(*this).Append(Sweep(start, end)).Append(Sweep(end, start)).SetLoops(LoopForever);
    RestartRoutine(_watch, WatchPointer());
}

void MultiplierBonusPanel::StopMovePointer() {
    _watch.Stop();
    _sweep.Kill();
    // This is the value from the routine's last look, not a fresh reading of the pointer. It is 0
    // if no range was ever entered.
    OnGetFinalMultiplyValue(_currentMultiplyValue);
}

Tween MultiplierBonusPanel::Sweep(float from, float to) {
    return Tweens::Value(*this, from, to, MoveDuration, [this](float value) { SetPointerValue(value); })
        .SetEase(MoveCurve);
}

void MultiplierBonusPanel::SetPointerValue(float value) {
    if (Movement == MoveType::LocalRotate) {
        Pointer->SetLocalRotation(Euler(0, 0, value));
    } else {
        Pointer->SetLocalPosition({value, Pointer->LocalPosition().y, Pointer->LocalPosition().z});
    }
}

float MultiplierBonusPanel::PointerValue() const {
    if (Movement == MoveType::LocalMove) return Pointer->LocalPosition().x;
    const float angle = EulerAngles(Pointer->LocalRotation()).z;
    // Brings angles above 180 back to the signed degrees of the travel: 350 reads as -10, which a
    // range from -30 to 0 contains.
    return angle > 180 ? angle - 360 : angle;
}

Routine MultiplierBonusPanel::WatchPointer() {
    while (true) {
        CheckMultiplier();
        co_await NextFrame();
    }
}

// Raises the event only when the range changes, so a restart within the same range is silent.
// Outside all ranges the last multiplier stays in force.
void MultiplierBonusPanel::CheckMultiplier() {
    const float value = PointerValue();
    for (std::size_t i = 0; i < Ranges.size(); ++i) {
        if (_currentRange == i || !Ranges[i].Contains(value)) continue;
        _currentRange = i;
        _currentMultiplyValue = Ranges[i].MultiplyScoreValue;
        OnChangeMultiplyValue(_currentMultiplyValue);
    }
}

void MultiplierBonusPanel::Validate() {
    if (Ranges.empty()) Ranges.emplace_back().Init(*this);
}

void MultiplierBonusPanel::RecalculateAllRanges() {
    Validate();
    const Vec2 travel = MoveRangePointer;
    const float width = (std::abs(travel.x) + std::abs(travel.y)) / static_cast<float>(Ranges.size());
    // A travel from -90 to 90 with three ranges gives a width of 60 and the boundaries -90, -30,
    // 30 and 90. The clamp keeps rounding from pushing the last one past the end.
    const auto boundary = [&](std::size_t index) {
        return std::max(travel.x, std::min(travel.x + width * static_cast<float>(index), travel.y));
    };
    // All offsets are set before any range is fitted, because RecalculateRanges compares a range
    // with its neighbours and would otherwise read old values.
    for (std::size_t i = 0; i < Ranges.size(); ++i) Ranges[i].ChangeOffset({boundary(i), boundary(i + 1)});
    for (MultipierBonusData& range : Ranges) {
        range.Init(*this);
        RecalculateRanges(range);
    }
}

void MultiplierBonusPanel::RecalculateRanges(MultipierBonusData& range) {
    // The index comes from the element's address, so a copy of a range will not do.
    const auto index = static_cast<std::size_t>(&range - Ranges.data());
    if (index == 0) {
        range.ChangeMinOffsetValue(MoveRangePointer.x);
    } else if (MultipierBonusData& previous = Ranges[index - 1]; range.MinMaxOffset.x < previous.MinMaxOffset.x) {
        range.ChangeMinOffsetValue(previous.MinMaxOffset.x);
        return;
    } else {
        // The neighbour gives way: fitting 40 to 60 after 0 to 30 stretches the earlier range to 0
        // to 40.
        previous.ChangeMaxOffsetValue(range.MinMaxOffset.x);
    }

    if (index + 1 == Ranges.size()) {
        range.ChangeMaxOffsetValue(MoveRangePointer.y);
    } else if (MultipierBonusData& next = Ranges[index + 1]; range.MinMaxOffset.y > next.MinMaxOffset.y) {
        range.ChangeMaxOffsetValue(next.MinMaxOffset.x);
    } else {
        next.ChangeMinOffsetValue(range.MinMaxOffset.y);
    }
}

}  // namespace Gameplay
