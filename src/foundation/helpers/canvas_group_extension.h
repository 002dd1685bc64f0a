#pragma once

#include "engine/canvas/canvas.h"
#include "foundation/namespaces.h"

namespace Utils {

class CanvasGroupExtension {
public:
    /// Fades in, and only then takes touches. With no duration and no delay it all happens at once.
    static void Show(CanvasGroup& group, float duration = 0, float delay = 0, Action<> callback = {});
    /// Stops taking touches as the fade begins.
    static void Hide(CanvasGroup& group, float duration = 0, float delay = 0, Action<> callback = {});
    static void Set(CanvasGroup& group, float alpha, bool interactable, bool blocksRaycasts);
    static void SetTouchable(CanvasGroup& group, bool isTouchable) {
        Set(group, group.Alpha, isTouchable, isTouchable);
    }
    static bool IsActive(const CanvasGroup& group) { return Approximately(group.Alpha, 1); }
};

}  // namespace Utils
