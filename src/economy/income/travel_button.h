#pragma once

#include "engine/canvas/controls.h"
#include "engine/canvas/graphics.h"
#include "foundation/namespaces.h"

namespace Gameplay {

/// A button of the travel window. It answers even while it looks disabled, so that it can shake its head.
class TravelButton : public Button {
public:
    Ref<Image> Face;
    Sprite DefaultSprite;
    Sprite DisabledSprite;
    Color DefaultColor = Color::White();
    Color RedColor = Color::Hex(0xff4a4a);
    /// Seconds, there and back.
    float ColoringFullTime = 0.5f;
    float RotateAngle = 15;
    float RotateFullTime = 0.5f;

    bool LooksEnabled() const { return Face->Picture == DefaultSprite; }
    void SetLooksEnabled(bool looksEnabled) { Face->Picture = looksEnabled ? DefaultSprite : DisabledSprite; }
    /// Shakes and flashes red.
    void PlayRefusal();
    void PlayPulse();

private:
    /// Ends the shake or pulse that is under way, and leaves no tilt or swelling behind.
    SceneObject& Settle();
};

}  // namespace Gameplay
