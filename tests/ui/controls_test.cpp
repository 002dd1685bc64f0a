/*
 * Drives the stick, windows, fading panels and buttons with simulated touches and checks what they
 * let through. The fixture builds everything under an inactive scene, so each test can finish its
 * setup before Start switches the scene on. Presses and drags then go in through the pointer, and
 * time moves on only when a test plays frames. Handlers count what was accepted in Payments or in
 * a local counter, which shows up repeated or lost events.
 */
#include <gmock/gmock.h>

#include "content/kit/windows.h"
#include "engine/rendering/camera.h"
#include "foundation/vibration.h"
#include "support/run_test.h"
#include "ui/buttons/settings_buttons.h"
#include "ui/buttons/small_buttons.h"
#include "ui/input/input_manager.h"
#include "ui/windows/fading_panels.h"

namespace Content {
namespace {

// Drag presses here even while two windows are open, so the point has to stay clear of their
// frames for the stick to get the touch.
const Vec2 OpenFloor{270, 100};

class ControlsTest : public Testing::RunTest {
protected:
    ControlsTest() {
        auto& stick = AddSolid(Screen, {}, Box::Fill()).Object().Add<Joystick>();
        stick.CanvasGroup = stick.Object().Add<CanvasGroup>();
        stick.Background = AddRect(stick.Object(), "Base", {{}, {200, 200}}).Get<UiRect>();
        stick.Handle = AddRect(stick.Background->Object(), "Handle", {});
        // The base is 200 wide, so a drag of 50 is half its radius and reads as 0.5, while a drag
        // of 5 gives 0.05 and falls inside this zone.
        stick.DeadZone = 0.1f;
        Input.Joystick = stick;
    }

    void Start() {
        Scene.SetActive(true);
        Frames();
    }
    // Leaves the finger down, so a caller that needs the touch to end must release it and play a
    // frame.
    void Drag(Vec2 by) {
        Pointer::Press(OpenFloor);
        Pointer::Move(OpenFloor + by);
        Frames();
    }
    /// A window that counts a payment and closes, as the game's paying windows do.
    BaseWindow& AddPayingWindow() {
        auto& window = AddWindow<BaseWindow>(Screen, "Window");
        SceneObject& body = AddFrame(window, {"Offer", {300, 300}});
        AddTextButton(body, "Pay", "Pay", Palette::Green, {{}, {100, 60}}).OnClick.Add(&window, [this, &window] {
            ++Payments;
            window.Close();
        });
        return window;
    }

    // Order matters: Screen and Input are built from Scene, and the constructor body uses both.
    SceneObject& Scene = Inactive();
    SceneObject& Screen = AddScreenCanvas(Scene, "Screen", 0);
    InputManager& Input = Scene.Add<InputManager>();
    int Payments = 0;
};

TEST_F(ControlsTest, TheStickAppearsUnderTheFingerAndSteersByTheCamera) {
    // The 90 degree turn makes the camera look along +x, so an upward drag should steer to {1, 0}
    // once corrected. The downward tilt must not shorten that result.
    Scene.AddChild("Camera").SetLocalRotation(Euler(50, 90, 0)).Add<Camera>();
    Start();
    // Uncorrected drags keep their strength up to a limit of 1, so -250 gives -1. Corrected ones
    // come out at full length: 20 would be 0.2 but is expected as 1. The dead zone applies either
    // way.
    const struct {
        Vec2 Drag;
        bool IsCorrected;
        Vec2 Direction;
    } cases[] = {
        {{5, 0}, false, {0, 0}}, {{0, 50}, false, {0, 0.5f}}, {{-250, 0}, false, {-1, 0}},
        {{0, 20}, true, {1, 0}}, {{5, 0}, true, {0, 0}},
    };
    for (const auto& [drag, isCorrected, direction] : cases) {
        Input.CorrectDirection = isCorrected;
        Drag(drag);
        EXPECT_LT(Distance(Input.CurrentDirection(), direction), 1e-3f) << drag.x << ", " << drag.y;
        Pointer::Release();
        Frames();
        EXPECT_EQ(Input.CurrentDirection(), Vec2(0));
    }
    EXPECT_EQ(Prefs().GetInt("_isFirstTapDownMade"), 1);
}

TEST_F(ControlsTest, ATouchThatOutlastsALockEndsOnceAndLeavesTheStickCentred) {
    Start();
    int stops = 0;
    // Both the lock and the later release could end this touch, but only one stop may be reported
    // in total.
    Input.OnStop.Add(this, [&] { ++stops; });
    Drag({80, 0});
    Input.Locker.Lock(Scene);
    EXPECT_FALSE(Input.IsMoving());
    EXPECT_EQ(Input.CurrentDirection(), Vec2(0));
    Input.Locker.UnLock(Scene);
    // The finger is still down at 80 to the right, yet unlocking must not bring the old drag back.
    EXPECT_EQ(Input.CurrentDirection(), Vec2(0));
    Pointer::Release();
    Frames();
    EXPECT_EQ(stops, 1);
}

TEST_F(ControlsTest, AClosingWindowTakesNoSecondPressAndClosesOnce) {
    BaseWindow& window = AddPayingWindow();
    window.CloseOnMove = false;
    int closings = 0;
    window.OnCloseWindowEvent.Add(this, [&] { ++closings; });
    Start();
    window.Open();
    Play(0.4);

    TapOn("Pay");
    // This tap lands while the window is already closing. If it were accepted, Payments would
    // reach 2.
    TapOn("Pay");
    window.Close();
    // Closing is animated, so the container stays active at first and goes off within the next 0.4
    // seconds.
    EXPECT_TRUE(window.Container->IsActiveSelf());
    Play(0.4);
    EXPECT_FALSE(window.Container->IsActiveSelf());
    EXPECT_EQ(Payments, 1);
    EXPECT_EQ(closings, 1);
}

TEST_F(ControlsTest, AWindowReopenedWhileClosingStaysOpenAndHoldsTheLockOnce) {
    BaseWindow& window = AddPayingWindow();
    window.LockInputOnOpen = true;
    Start();
    // With 0.1 the first opening is cut short by Close; with 1.0 it has time to finish. Either way
    // the window reopens 0.1 seconds into its closing.
    for (const double openFor : {0.1, 1.0}) {
        window.Open();
        Play(openFor);
        window.Close();
        Play(0.1);
        window.Open();
        // Opening an open window must not take the lock again, or the single tap on Close below
        // would leave input locked.
        window.Open();
        Play(1);
        EXPECT_EQ(window.ScalingTransform->LocalScale().x, 1);
        EXPECT_TRUE(Input.Locker.IsLocked());
        TapOn("Close");
        EXPECT_FALSE(Input.Locker.IsLocked());
    }
}

TEST_F(ControlsTest, TouchingTheStickClosesOnlyTheWindowsThatAskForIt) {
    // Keeps the default CloseOnMove, which is what lets the drag close it.
    BaseWindow& passing = AddPayingWindow();
    BaseWindow& staying = AddPayingWindow();
    staying.CloseOnMove = false;
    Start();
    passing.Open();
    staying.Open();
    Drag({10, 0});
    EXPECT_FALSE(passing.IsOpen());
    EXPECT_TRUE(staying.IsOpen());
}

TEST_F(ControlsTest, APanelTakesTouchesOnlyAfterItsFadeAndAFadingHideCallsOffADelayedShow) {
    SceneObject& object = AddScreenCanvas(Scene, "Panel", 1);
    auto& group = object.Add<CanvasGroup>();
    auto& panel = object.Add<CanvasBasedWindow>();
    panel.ShowDelay = 1;
    panel.FadeInDuration = panel.FadeOutDuration = 0.5f;
    Start();
    panel.Enable(false, 0, 0);

    // Own selects the panel's own timings: a delay of 1 second, then a fade of 0.5. At 1.3 seconds
    // it is partly visible and still lets touches through; at 1.6 the fade is over and it blocks
    // them.
    panel.Enable(true, FadingPanel::Own, FadingPanel::Own);
    Play(1.3);
    EXPECT_TRUE(group.Alpha > 0 && !group.BlocksRaycasts);
    Play(0.3);
    EXPECT_TRUE(group.Alpha == 1 && group.BlocksRaycasts);

    panel.Enable(true, FadingPanel::Own, FadingPanel::Own);
    // Hides before the delayed show has begun. The 2 second wait outlasts delay and fade together,
    // so a show that survived would be caught.
    panel.Enable(false, FadingPanel::Own, FadingPanel::Own);
    Play(2);
    EXPECT_FALSE(panel.IsShown() || panel.Canvas->IsEnabled() || group.BlocksRaycasts);
}

TEST_F(ControlsTest, ButtonsTickOnlyForAcceptedClicksWhileVibrationIsOn) {
    MyButton& plain = AddTextButton(Screen, "Plain", "Plain", Palette::Green, {{0, 200}, {100, 60}});
    auto& vibration = AddButton<VibroButton>(Screen, "Vibration", {}, {{}, {60, 60}});
    vibration.TargetImage = vibration.Image();
    plain.OnClick.Add(this, [this] { ++Payments; });
    Start();
    // Clears the record before the tap, so the result covers that tap alone.
    const auto ticksOf = [&](const char* name) {
        Machine.Haptics.clear();
        TapOn(name);
        Frames();
        return Machine.Haptics.size();
    };

    plain.SetInteractable(false);
    EXPECT_EQ(ticksOf("Plain"), 0u);
    plain.SetInteractable(true);
    EXPECT_EQ(ticksOf("Plain"), 1u);
    // The toggle ticks both when it turns vibration off and when it turns it back on. In between,
    // Plain stays silent but its click still counts, which makes two payments.
    EXPECT_EQ(ticksOf("Vibration"), 1u);
    EXPECT_EQ(ticksOf("Plain"), 0u);
    EXPECT_EQ(ticksOf("Vibration"), 1u);
    EXPECT_EQ(Payments, 2);
}

TEST_F(ControlsTest, ADeclineButtonWakesAfterTwoSecondsEachTimeThatItIsShown) {
    Button& button = AddPlainButton(Screen, "Decline", Palette::Plum, {{}, {100, 60}});
    auto& decline = button.Object().Add<NoThanksButton>();
    decline.Button = button;
    decline.Text = AddCaption(button.Object(), "No thanks");
    button.OnClick.Add(this, [this] { ++Payments; });
    // In each round the tap at 1.9 seconds is ignored and the one at 2.3 is accepted, so Payments
    // equals the round number. Switching the scene off and on must restart the wait, or the second
    // round's early tap would count too.
    for (int showing = 1; showing <= 2; ++showing) {
        Start();
        Play(1.9);
        TapOn("Decline");
        Play(0.4);
        TapOn("Decline");
        EXPECT_EQ(Payments, showing);
        Scene.SetActive(false);
    }
}

}  // namespace
}  // namespace Content
