/*
 * Fades canvas groups and switches their touches at the right end of the fade. Show and Hide
 * differ only in the target alpha and in which of Fade's two callbacks changes the touches.
 */
#include "foundation/helpers/canvas_group_extension.h"

#include <stdexcept>
#include <string>

#include "engine/canvas/canvas_tweens.h"

namespace Utils {
namespace {

void Fade(CanvasGroup& group, float alpha, float duration, float delay, const Action<>& started,
          const Action<>& ended) {
    if (duration < 0 || delay < 0) {
        throw std::invalid_argument(std::string("Value cannot be negative: ") + (duration < 0 ? "duration" : "delay"));
    }
    // Two fades at once would both drive the alpha, so the earlier one ends here.
    Tweens::Kill(group);
    if (duration > 0 || delay > 0) {
        Tweens::Fade(group, alpha, duration).SetDelay(delay).OnStart(started).OnComplete(ended);
        return;
    }
    // Without a tween the callbacks still run in the same order around the change of alpha.
    started();
    group.Alpha = alpha;
    ended();
}

}  // namespace

void CanvasGroupExtension::Show(CanvasGroup& group, float duration, float delay, Action<> callback) {
    const auto shown = [&group, callback = std::move(callback)] {
        SetTouchable(group, true);
        // The callback comes last, so it finds the group already touchable.
        callback();
    };
    Fade(group, 1, duration, delay, {}, {&group, shown});
}

void CanvasGroupExtension::Hide(CanvasGroup& group, float duration, float delay, Action<> callback) {
    Fade(group, 0, duration, delay, {&group, [&group] { SetTouchable(group, false); }}, callback);
}

// Does not stop a running fade, which goes on changing the alpha afterwards.
void CanvasGroupExtension::Set(CanvasGroup& group, float alpha, bool interactable, bool blocksRaycasts) {
    group.Alpha = alpha;
    group.Interactable = interactable;
    group.BlocksRaycasts = blocksRaycasts;
}

}  // namespace Utils
