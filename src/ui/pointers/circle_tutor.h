#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace UI {

/// Marks a place with circles that keep closing in on it. Its circles are the children that have a `CanvasGroup`.
class CircleTutor : public Component {
public:
    /// The life of one circle.
    float Duration = 2;
    float StartScale = 2;

    void StartWave();
    void StartWave(float delay);
    /// Circles that are under way finish.
    void StopWave() { StopAllRoutines(); }

private:
    Routine Wave();
    void DoWave(CanvasGroup& circle) const;
};

}  // namespace UI
