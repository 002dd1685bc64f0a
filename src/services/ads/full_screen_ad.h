#pragma once

#include <vector>

#include "engine/canvas/controls.h"
#include "foundation/namespaces.h"

namespace Quillmont {

/// A poster over the whole screen with a countdown. The game is paused beneath it.
class FullScreenAd : public Component {
public:
    Event<> OnClicked;
    /// The countdown has run out.
    Event<> OnCompleted;
    Event<> OnClosed;

    Ref<SceneObject> Container;
    /// Shown in turn, one each time.
    std::vector<Ref<SceneObject>> Posters;
    Ref<Button> PosterButton;
    Ref<Button> CloseButton;
    /// The whole seconds that are left.
    Ref<Label> Countdown;
    Ref<Image> ProgressBar;
    /// On during the countdown, and on after it.
    Ref<SceneObject> WhileCounting;
    Ref<SceneObject> WhenCompleted;
    float Duration = 5;
    bool CanCloseEarly = false;

    bool IsShowing() const { return _isShowing; }
    bool IsCompleted() const { return _isCompleted; }
    void Show();

private:
    void Created() override;
    void Destroyed() override;
    void ShowNextPoster();
    void ShowProgress(float share);
    void SetCompleted(bool isCompleted);
    void Close();

    std::size_t _nextPoster = 0;
    bool _isShowing = false;
    bool _isCompleted = false;
};

}  // namespace Quillmont
