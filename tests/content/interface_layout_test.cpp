/*
 * Checks the layout of the interface by its geometry. One test compares the boxes of the HUD's
 * layout constants pair by pair. The other starts the game, opens each window at three screen
 * sizes and asks whether texts lie on the screen and whether buttons are large enough and receive
 * a press at their middle.
 */
#include "content/hud/hud_layout.h"
#include "engine/core/area.h"
#include "support/game_test.h"
#include "ui/windows/base_window.h"

namespace Content {
namespace {

constexpr float SmallestTouchTarget = 48;

Area ScreenAreaOf(const SceneObject& object) {
    return Area::Around(object.Position(), object.Get<UiRect>()->ResolvedSize() * Vec2(object.WorldScale()));
}

// Strict comparisons let areas touch: spans from 0 to 10 and from 10 to 20 do not overlap, as 10 <
// 10 is false.
bool Overlap(const Area& a, const Area& b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

TEST(HudLayout, NoTwoElementsMeet) {
    using namespace HudLayout;
    const auto areaOf = [](const Box& box) {
        // The anchor is a share of the reference size: 0.5 of a width of 100 with an offset of 20
        // puts the middle at 70.
        return Area::Around(box.Anchor * Canvas::ReferenceSize + box.At, box.Size);
    };
    std::vector<Area> taken{{{}, {Canvas::ReferenceSize.x, BannerHeight}}};
    for (const Box& box : {HudLayout::Settings, RatingBar, Money, HudLayout::Quest, QuestsButton, ProfileButton,
                           BicycleUpgrade, Television, RideTimer, VehiclePanel}) {
        for (const Area& other : taken) EXPECT_FALSE(Overlap(areaOf(box), other)) << "element " << taken.size();
        taken.push_back(areaOf(box));
    }
}

class WindowLayoutTest : public Testing::GameTest {
protected:
    static void ExpectWithinReach(const BaseWindow& window) {
        const Area screen{{}, Run::Current().ScreenSize()};
        for (const Label* label : window.Container->GetAllInChildren<Label>()) {
            const Area area = ScreenAreaOf(label->Object());
            EXPECT_TRUE(screen.Contains(area.Min) && screen.Contains(area.Max)) << label->Text;
        }
        for (const Button* button : window.Container->GetAllInChildren<Button>()) {
            const SceneObject& object = button->Object();
            const Vec2 size = object.Get<UiRect>()->ResolvedSize();
            const bool isBackdrop = object.Get<UiRect>()->Stretch == Vec2(1);
            if (isBackdrop || object.WorldScale().x == 0) continue;
            EXPECT_GE(std::min(size.x, size.y), SmallestTouchTarget) << object.Name;
            EXPECT_TRUE(screen.Contains(object.Position())) << object.Name;
            // Fails when something else lies over the button's middle and takes the press.
            EXPECT_EQ(Pointer::ListenerAt(object.Position()), &object) << object.Name;
        }
    }
};

TEST_F(WindowLayoutTest, EveryWindowCanBeReadAndAnsweredOnEveryShapeOfScreen) {
    StartGame({"Location1/Nursery"});
    const auto windows = Windows().Object().Parent()->GetAllInChildren<BaseWindow>();
    // Guards against a loop over few or no windows, which would pass without showing much.
    ASSERT_GT(windows.size(), 10u);
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(1280, 720)}) {
        Run::Current().SetScreenSize(size);
        for (BaseWindow* window : windows) {
            SCOPED_TRACE(window->Object().Name + " at a height of " + std::to_string(size.y));
            window->Open();
            // A second outlasts the default 0.3 seconds of growing, so the window is measured at
            // full size.
            Play(1);
            ExpectWithinReach(*window);
            window->Close();
            Play(1);
        }
    }
}

}  // namespace
}  // namespace Content
