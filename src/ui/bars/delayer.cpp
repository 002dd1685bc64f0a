/*
 * Turns repeated requests into spaced-out permissions: `TryDo` stamps the time, each active frame
 * fills or drains the progress by how fresh that stamp is, and a call that finds it full empties
 * it and returns true.
 */
#include "ui/bars/delayer.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "foundation/helpers/helper.h"

namespace Utils {

bool Delayer::TryDo(bool updateProgressBar) {
    _timeLastTry = Time::Now();
    _isUpdateProgressBar = updateProgressBar;
    if (_currentProgress < 1) return false;
    _currentProgress = 0;
    return true;
}

void Delayer::SetActive(bool isActive) {
    if (std::exchange(_isActive, isActive) != isActive && Bar) Bar->Object().SetActive(isActive);
}

void Delayer::Frame() {
    // While inactive the progress is frozen, not drained.
    if (!_isActive) return;
    const float step = Time::FixedDelta() / Delay;
    _currentProgress = Clamp01(_currentProgress + (IsRecent(_timeLastTry) ? step : -step));
    if (!Bar || !_isUpdateProgressBar) return;
    Bar->Object().SetActive(_currentProgress > 0);
    Bar->SetProgress(_currentProgress);
}

}  // namespace Utils
