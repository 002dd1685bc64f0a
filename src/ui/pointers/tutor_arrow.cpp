/*
 * Each frame places an arrow on a circle around its own object, turned towards the first target on
 * the ground plane. Its opacity is the lower of a distance fade and a limit that follows the
 * on/off switch.
 */
#include "ui/pointers/tutor_arrow.h"

#include "engine/canvas/canvas.h"
#include "engine/core/time.h"
#include "foundation/helpers/extensions.h"

namespace UI {

void TutorArrow::AddTarget(SceneObject& target) {
    if (std::count(_targets.begin(), _targets.end(), &target) == 0) _targets.emplace_back(target);
}

void TutorArrow::RemoveTarget(const SceneObject& target) {
    std::erase(_targets, &target);
}

void TutorArrow::Frame() {
    // At the default speed of 5 a full fade takes 0.2 s.
    _maxAlpha = MoveTowards(_maxAlpha, IsActive ? 1 : 0, SpeedMaxAlphaChange * Time::Delta());
    std::erase(_targets, nullptr);
    if (_targets.empty()) return Arrow->SetActive(false);

    const Vec3 way = XZOnly(_targets.front()->Position() - Object().Position());
    const float distance = Length(way);
    const float zeroFadeRadius = FadeRadius * ZeroFadePercent;
    // By default the zero radius is 5 * 0.55 = 2.75: invisible up to there, half opaque at 4.125
    // and full from 5.5.
    const float opacity = Clamp01((distance - zeroFadeRadius) / zeroFadeRadius);
    Arrow->SetActive(opacity > 0);
    CanvasGroup->Alpha = std::min(opacity, _maxAlpha);
    Arrow->SetPosition(Object().Position() + Normalized(way) * std::min(Radius, distance - Offset));
    Arrow->SetRotation(LookRotation(way));
}

}  // namespace UI
