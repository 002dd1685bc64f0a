#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Gameplay {

struct LevelProgress {
    float CurrentValue = 0;
    float MinValue = 0;
    float MaxValue = 100;

    float Progress() const { return MaxValue == MinValue ? 0 : (CurrentValue - MinValue) / (MaxValue - MinValue); }
};

/// The root of a level. The attraction is played inside the first one, which is never won or lost.
class Level : public Component {
public:
    Event<> OnLevelLoaded;
    Event<> OnLevelCompleted;
    Event<> OnLevelLosing;
    Event<Gameplay::LevelProgress> OnProgressUpdated;
    Gameplay::LevelProgress LevelProgress;
    bool LevelStarted = false;

    void StartGameProcess() { LevelStarted = true; }
    void WinLevel() { OnLevelCompleted(); }
    void LoseLevel() { OnLevelLosing(); }

private:
    void FirstFrame() override {
        OnLevelLoaded();
        LevelProgress = {};
    }
};

}  // namespace Gameplay
