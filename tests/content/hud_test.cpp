/*
 * Starts the game and checks the money counter, the drag hint and the settings panel. `CanSteer`
 * presses the screen, notes whether the stick moves and releases it, so each call is also a real
 * touch whose effects the tests rely on.
 */
#include "economy/money/money_updater.h"
#include "foundation/vibration.h"
#include "support/game_test.h"
#include "ui/input/input_manager.h"
#include "ui/widgets/small_widgets.h"

namespace Content {
namespace {

class HudTest : public Testing::GameTest {
protected:
    /// Whether a touch in the middle of the screen reaches the stick.
    bool CanSteer() {
        Pointer::Press({270, 400});
        Frames();
        const bool isSteering = InputManager::Instance()->IsMoving();
        Pointer::Release();
        // Leaves time for what the touch set off, such as the drag hint's fade of 0.2 seconds.
        Play(0.4);
        return isSteering;
    }
};

TEST_F(HudTest, TheCounterAlwaysShowsTheSavedMoney) {
    Prefs().SetInt("Money", 1'200'000);
    StartGame();
    const Label& counter = *Scenes::Find<MoneyUpdater>()->Text;
    EXPECT_EQ(counter.Text, "1200000");
    Money().Add(-1);
    EXPECT_EQ(counter.Text, "1199999");
}

TEST_F(HudTest, TheDragHintGoesAtTheFirstTouch) {
    StartGame();
    EXPECT_TRUE(Scenes::Find<DragToMoveWidget>());
    EXPECT_TRUE(CanSteer());
    EXPECT_FALSE(Scenes::Find<DragToMoveWidget>());
}

TEST_F(HudTest, TheSettingsSwitchVibrationAndGiveTheStickBack) {
    StartGame();
    TapOn("Settings");
    Play(0.4);
    TapOn("Vibration");
    EXPECT_FALSE(Settings::VibrationEnabled());
    EXPECT_FALSE(CanSteer()) << "this touch folds the panel in";
    EXPECT_TRUE(CanSteer());
}

}  // namespace
}  // namespace Content
