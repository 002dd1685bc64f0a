/*
 * Opens or closes the first window of the given type; without a match nothing happens.
 */
#include "economy/improvements/improvements_window.h"

namespace Utils {

void UIManager::SetImprovementWindowActive(bool isActive, ImprovementWindowType type) {
    for (ImprovementsWindow* window : ImprovementsWindows) {
        if (window->Type == type) return isActive ? window->Open() : window->Close();
    }
}

}  // namespace Utils
