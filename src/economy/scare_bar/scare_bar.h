#pragma once

#include <deque>
#include <vector>

#include "engine/canvas/sprite.h"
#include "engine/core/event.h"
#include "engine/core/run_static.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace UI {
class ScaresBarWidget;
}

namespace Gameplay {

class Visitor;

struct ScareBarSettings {
    float ProgressPerVisitor = 0;
    /// Each second.
    float ProgressDownSpeed = 0;
};

/// One range of the gauge.
struct ModifierOnProgress {
    /// The lowest and the highest level, both included.
    Vec2 DeltaProgress;
    float Modifier = 1;
    Sprite Pointer;
    Sprite Bar;
    /// 0 for no label.
    int UIPercent = 0;

    bool Contains(float level) const { return DeltaProgress.x <= level && level <= DeltaProgress.y; }
};

/// A gauge that rises with every scare and drains by itself. A `ScaryBarEmojiSpawner` shares its object.
class ScareBar : public Component {
public:
    static inline RunStatic<Event<Visitor&>> OnVisitorScare;
    static inline RunStatic<Event<>> OnUpdateCurrentModifier;

    static void VisitorScared(Visitor& visitor) { OnVisitorScare->Raise(visitor); }
    /// 0 as long as there has been no gauge.
    static float CurrentModifier();

    Ref<ScaresBarWidget> Widget;
    /// By the number of visitors that the location's rooms hold; the last row serves all larger numbers. Without any
    /// row the gauge stands still.
    std::vector<ScareBarSettings> SettingsByCapacity;
    std::vector<ModifierOnProgress> ModifiersOnProgress;
    float TimeShakePerVisitor = 0.5f;

    float CurrentProgress() const { return _currentProgress; }
    /// The view follows a little later, when the scare's emoji arrive.
    void SetCurrentProgress(float progress);
    float CurrentProgressPerVisitor() const { return CurrentSettings().ProgressPerVisitor; }
    float CurrentProgressDownSpeed() const { return CurrentSettings().ProgressDownSpeed; }

private:
    struct DelayedLevel {
        double DueAt;
        float Level;
    };

    void Created() override;
    void Frame() override;

    const ScareBarSettings& CurrentSettings() const;
    const ModifierOnProgress* CurrentRange() const;
    void ApplyRange();
    void Restart();
    void UpdateModifier();
    void OnScare(Visitor& visitor);

    static inline RunStatic<float> _currentModifier;

    std::deque<DelayedLevel> _delayedLevels;
    ModifierOnProgress _shownRange;
    float _currentProgress = 0;
};

}  // namespace Gameplay
