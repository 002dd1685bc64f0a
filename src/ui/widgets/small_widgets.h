#pragma once

#include "engine/core/event.h"
#include "ui/bars/progress_bars.h"

namespace InputLogic {

class Joystick;

}  // namespace InputLogic

namespace UI {

/// A text in the world, such as what is left to pay at a spot.
class BubbleWidget : public Component {
public:
    Ref<Engine::Label> Label;

    const std::string& Text() const { return Label->Text; }
    void SetText(std::string text) { Label->Text = std::move(text); }
};

class ProgressBubbleWidget : public BubbleWidget {
public:
    Ref<Image> Bar;
    Ref<Engine::CanvasGroup> CanvasGroup;
    float TimeFade = 0.25f;

    virtual void SetProgress(float progress) { Bar->FillAmount = Clamp01(progress); }
    virtual void SetActive(bool isActive, bool disableObject = true, bool immediate = false) {
        _fader.SetActive(Object(), *CanvasGroup, TimeFade, isActive, disableObject, immediate);
    }

private:
    GroupFader _fader;
};

class RoomCapacityWidget : public Component {
public:
    Ref<Label> Text;
    Ref<Engine::CanvasGroup> CanvasGroup;
    float ShowHideDuration = 0.25f;

    void SetCurrentCapacity(int current, int max);
    /// The object is switched when the fade is over, either way.
    void SetActive(bool isActive);
};

/// Pops in whenever it is switched on.
class RoomCapacityView : public Component {
public:
    float ScaleTime = 0.5f;
    float ScaleDelay = 0.5f;

private:
    void Created() override;
    void Enabled() override;

    Vec3 _defaultScale;
};

/// The hint that goes away for good at the first touch.
class DragToMoveWidget : public Component {
public:
    Ref<InputLogic::Joystick> Joystick;
    Ref<Engine::CanvasGroup> CanvasGroup;

private:
    void Created() override;
    void FadeAway();
};

class ElevatorButtonWidget : public Component {
public:
    /// The widget hides itself afterwards.
    Event<> OnClick;
    Ref<Label> Text;
    Ref<Engine::Button> Button;

    Subscription SubscribeOnClick(const Tracked& owner, Action<> call) { return OnClick.Add(&owner, std::move(call)); }
    void SetText(std::string text) { Text->Text = std::move(text); }
    void SetActive(bool isActive);

private:
    void Created() override;
};

/// Marks the view of an upgrade spot.
class UpgradeMoneyTakerView : public Component {};

}  // namespace UI
