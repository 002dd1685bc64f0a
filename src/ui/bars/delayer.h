#pragma once

#include "ui/bars/progress_bars.h"

namespace Utils {

/// Paces an action that is asked for again and again: it fills while it is asked, and drains when it is not.
class Delayer : public Component {
public:
    Ref<ProgressBarWidget> Bar;
    /// It fills by one physics step each frame, so at 60 frames a second it is a little quicker than this.
    float Delay = 0.7f;

    /// True once for each full bar.
    bool TryDo(bool updateProgressBar);
    void SetActive(bool isActive);
    float CurrentProgress() const { return _currentProgress; }

private:
    void Frame() override;

    double _timeLastTry = -1;
    float _currentProgress = 0;
    bool _isActive = true;
    bool _isUpdateProgressBar = true;
};

}  // namespace Utils
