#pragma once

#include <vector>

#include "engine/canvas/graphics.h"
#include "foundation/namespaces.h"

namespace UI {

/// The mood over a visitor's head: it pops in, rocks, and hides again by itself.
class EmojiBubble : public Component {
public:
    Ref<Engine::Image> Image;
    Ref<SceneObject> Target;
    float HideBubbleDelay = 2;
    float ShakeRotationAngle = 15;
    /// Radians a second.
    float ShakeRotationSpeed = 7;
    float TimeScale = 0.3f;
    float TimeScaleDown = 0.1f;
    std::vector<Sprite> SlightSmileEmojis;
    std::vector<Sprite> DelightEmojis;
    std::vector<Sprite> FrightEmojis;
    std::vector<Sprite> EmbarrassedEmojis;
    std::vector<Sprite> SickEmojis;

    void SetActiveRandomSlightSmileEmoji(float delay) { ShowOneOf(SlightSmileEmojis, delay); }
    void SetActiveRandomDelightEmoji(float delay) { ShowOneOf(DelightEmojis, delay); }
    void SetActiveRandomFrightEmoji(float delay) { ShowOneOf(FrightEmojis, delay); }
    void SetActiveRandomEmbarrassedEmoji(float delay) { ShowOneOf(EmbarrassedEmojis, delay); }
    void SetActiveRandomSickEmoji(float delay) { ShowOneOf(SickEmojis, delay); }
    /// The delay applies to showing only.
    void SetActive(bool isActive, float delay = 0);

private:
    void Frame() override;
    void ShowOneOf(const std::vector<Sprite>& mood, float delay);

    RoutineHandle _hidingRoutine;
};

}  // namespace UI
