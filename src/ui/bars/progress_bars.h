#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics.h"
#include "engine/tweens/tween.h"
#include "foundation/namespaces.h"

namespace UI {

/// Shows and hides a group by fading it, and can switch its object off once it has faded.
class GroupFader {
public:
    void SetActive(SceneObject& object, CanvasGroup& group, float timeFade, bool isActive, bool disableObject,
                   bool immediate);

private:
    Tween _deactivation;
};

class ProgressBarWidget : public Component {
public:
    Ref<Image> Bg;
    Ref<Image> Bar;
    Ref<Engine::CanvasGroup> CanvasGroup;
    float TimeFade = 0.25f;

    virtual float CurrentProgress() const { return Bar->FillAmount; }
    virtual void SetProgress(float progress) { Bar->FillAmount = Clamp01(progress); }
    /// With `disableObject`, the bar's object is switched too.
    virtual void SetActive(bool isActive, bool disableObject = true, bool immediate = false);

private:
    GroupFader _fader;
};

class BarWithPointerWidget : public ProgressBarWidget {
public:
    Ref<Image> Pointer;
    Vec2 StartPosPointer;
    Vec2 EndPosPointer;

    void SetProgress(float progress) override;
};

/// Shows itself as long as it is fed.
class ProgressBarAutoDisableWidget : public ProgressBarWidget {
public:
    void SetProgress(float progress) override;

private:
    void Created() override { SetActive(false, false, true); }
    void Frame() override;

    double _timeLastSetProgress = -1;
    bool _isActive = false;
};

/// A bar in the world that can face the camera and follow a point.
class ProgressBarLookAtCameraWidget : public ProgressBarWidget {
public:
    bool LookAtCamera = false;
    bool LookAngleX = true;
    bool LookAngleY = true;
    bool LookAngleZ = true;
    bool FollowToTarget = false;
    Ref<SceneObject> FollowPoint;
    Vec3 Offset;

    void SetFollowPoint(SceneObject* followPoint) { FollowPoint = followPoint; }

protected:
    void Frame() override;
};

}  // namespace UI
