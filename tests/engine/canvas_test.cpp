/*
 * Builds small canvases and checks where rectangles land, which object a touch reaches, and what
 * buttons and dropdowns report. Touches are made with Pointer::Press, Move and Release at screen
 * points, while listeners and click handlers keep a record for the test to compare. A target added
 * without an offset to a plain canvas lies at Middle, so a press there meets whatever stack the
 * test has built.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/controls.h"
#include "engine/canvas/graphics.h"
#include "engine/physics/collider.h"
#include "engine/rendering/camera.h"
#include "support/canvas_pieces.h"
#include "support/run_test.h"

namespace Engine {
namespace {

using Testing::AddCanvas;
using Testing::AddUiRect;

const Vec2 Middle{270, 480};

// Writes down each call as a word in order of arrival, so comparing the whole string also catches
// a call that is extra, absent or out of turn.
class TouchDiary : public Component, public PointerListener {
public:
    std::string Heard;

private:
    void PointerDown(Vec2) override { Heard += "down "; }
    void PointerDragged(Vec2) override { Heard += "drag "; }
    void PointerExited() override { Heard += "exit "; }
    void PointerUp(Vec2) override { Heard += "up "; }
    void PointerClicked() override { Heard += "click "; }
};

SceneObject& AddTarget(SceneObject& parent, Vec2 at = {}, Vec2 size = {100, 100}) {
    SceneObject& object = AddUiRect(parent, at, size);
    // An image catches touches only with this flag set; one test lays a plain image over
    // everything to show that it is passed by.
    object.Add<Image>().IsRaycastTarget = true;
    return object;
}

class CanvasTest : public Testing::RunTest {
protected:
    void Tap(Vec2 point) {
        Pointer::Press(point);
        Pointer::Release();
        Frames();
    }

    Button& AddCountedButton(SceneObject& parent) {
        auto& button = AddTarget(parent).Add<Button>();
        button.OnClick.Add(this, [this] { ++Clicks; });
        return button;
    }

    int Clicks = 0;
};

TEST_F(CanvasTest, AnchorsHoldOnEveryShapeOfScreen) {
    SceneObject& root = Inactive();
    SceneObject& sheet = AddUiRect(AddCanvas(root), {}, {-20, -20});
    // With a full stretch, Size is what is added to the parent's size: -20 makes a sheet of 520 x
    // 940, 10 in from each edge. The corner then lies at 540 - 10 - 30 = 500 and 960 - 10 - 50 =
    // 900.
    sheet.Get<UiRect>()->Stretch = {1, 1};
    SceneObject& corner = AddUiRect(sheet, {-30, -50}, {10, 10}, {1, 1});
    SceneObject& hidden = AddUiRect(sheet, {-30, -50}, {10, 10}, {1, 1});
    root.SetActive(true);
    EXPECT_EQ(Vec2(corner.Position()), Vec2(500, 900)) << "right before the first frame";

    // The expected places scale by the smaller of width / 540 and height / 960. For 1280 x 720
    // that is 0.75, so x = 1280 - 40 * 0.75 = 1250 and y = 720 - 60 * 0.75 = 675.
    const std::pair<Vec2i, Vec2> screens[] = {
        {{540, 1200}, {500, 1140}}, {{1080, 1920}, {1000, 1800}}, {{1280, 720}, {1250, 675}}};
    for (const auto& [size, expected] : screens) {
        // The twin sleeps through the change of size and must be in place as soon as it is
        // switched on, with no frame run in between.
        hidden.SetActive(false);
        Run::Current().SetScreenSize(size);
        Frames();
        hidden.SetActive(true);
        EXPECT_LT(Distance(Vec2(corner.Position()), expected), 0.01f) << size.x << 'x' << size.y;
        EXPECT_EQ(hidden.Position(), corner.Position());
    }
}

TEST_F(CanvasTest, AStackClosesTheGapOfAHiddenRow) {
    SceneObject& list = AddUiRect(AddCanvas(SceneObject::Create("Root")), {}, {100, 200});
    list.Add<StackLayout>().Spacing = 10;
    SceneObject& first = AddUiRect(list, {}, {100, 40});
    SceneObject& second = AddUiRect(list, {}, {100, 20});
    Frames();
    // The list's top is at 100. The first row takes 40 and the gap 10, so the second spans 50 to
    // 30 with its middle at 40. Without the first it spans 100 to 80, with its middle at 90.
    EXPECT_EQ(second.LocalPosition().y, 40);
    first.SetActive(false);
    Frames();
    EXPECT_EQ(second.LocalPosition().y, 90);
}

TEST_F(CanvasTest, ATouchGoesToWhatIsDrawnLast) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& upper = AddTarget(AddCanvas(root, 5), {60, 0});
    SceneObject& canvas = AddCanvas(root, 1);
    SceneObject& floor = AddTarget(canvas, {}, {400, 400});
    SceneObject& later = AddTarget(canvas);
    AddUiRect(canvas, {}, {400, 400}).Add<Image>();

    // The upper target covers x from 10 to 110 and the later one from -50 to 50. At 30 both are
    // hit, and the canvas of order 5 wins although it was made first. At -51 only the floor is
    // left.
    EXPECT_EQ(Pointer::UiAt(Middle + Vec2(30, 0)), &upper);
    EXPECT_EQ(Pointer::UiAt(Middle), &later);
    EXPECT_EQ(Pointer::UiAt(Middle - Vec2(51, 0)), &floor);
    EXPECT_EQ(Pointer::UiAt({5, 5}), nullptr);
}

TEST_F(CanvasTest, WhatIsPutAwayLetsTouchesThrough) {
    const std::pair<const char*, void (*)(SceneObject&)> ways[] = {
        {"inactive", [](SceneObject& window) { window.SetActive(false); }},
        {"shrunk", [](SceneObject& window) { window.SetLocalScale(0); }},
        {"group", [](SceneObject& window) { window.Add<CanvasGroup>().BlocksRaycasts = false; }},
        {"canvas", [](SceneObject& window) { window.Add<Canvas>().SetEnabled(false); }},
    };
    SceneObject& canvas = AddCanvas(SceneObject::Create("Root"));
    SceneObject& below = AddTarget(canvas);
    for (const auto& [name, putAway] : ways) {
        // The window has no size of its own, and the cover is its child, so each way of putting it
        // away must reach down to children. It stays put away afterwards, leaving the lower target
        // free for the next round.
        SceneObject& window = AddUiRect(canvas, {}, {});
        const SceneObject& cover = AddTarget(window);
        EXPECT_EQ(Pointer::UiAt(Middle), &cover) << name;
        putAway(window);
        EXPECT_EQ(Pointer::UiAt(Middle), &below) << name;
    }
}

TEST_F(CanvasTest, ATouchStaysWithItsHolderAndClicksOnlyOverIt) {
    SceneObject& canvas = AddCanvas(SceneObject::Create("Root"));
    auto& beside = AddTarget(canvas, {150, 0}).Add<TouchDiary>();
    auto& holder = AddTarget(canvas).Add<TouchDiary>();
    // Lies on top of the holder and has no listener, so the press at Middle hits it first and must
    // be passed up to the holder.
    AddTarget(holder.Object(), {}, {20, 20});

    Tap(Middle);
    EXPECT_EQ(std::exchange(holder.Heard, {}), "down up click ");

    Pointer::Press(Middle);
    // The holder ends 50 from the middle and its neighbour starts at 100, so 140 is already over
    // the neighbour. The exit is told once, drags go on to the holder, and letting go there makes
    // no click.
    Pointer::Move(Middle + Vec2(140, 0));
    Pointer::Move(Middle + Vec2(150, 0));
    Pointer::Release();
    Frames();
    EXPECT_EQ(holder.Heard, "down drag exit drag up ");
    EXPECT_EQ(beside.Heard, "");
}

TEST_F(CanvasTest, AnInertButtonStillShieldsWhatIsBelowIt) {
    SceneObject& canvas = AddCanvas(SceneObject::Create("Root"));
    auto& below = AddTarget(canvas).Add<TouchDiary>();
    auto& group = AddUiRect(canvas, {}, {}).Add<CanvasGroup>();
    Button& button = AddCountedButton(group.Object());

    // The first tap tests the button's own flag and the second its group's. The diary below lies
    // at the same spot, so it would hear a tap that an inert button let through.
    button.Interactable = false;
    Tap(Middle);
    button.Interactable = true;
    group.Interactable = false;
    Tap(Middle);
    EXPECT_EQ(Clicks, 0);

    group.Interactable = true;
    Run::Current().Pause();
    Tap(Middle);
    EXPECT_EQ(Clicks, 1) << "buttons answer while the run is paused";
    EXPECT_EQ(below.Heard, "");
}

TEST_F(CanvasTest, AButtonMayGoAwayUnderTheFinger) {
    SceneObject& canvas = AddCanvas(SceneObject::Create("Root"));
    Button& button = AddCountedButton(canvas);
    Pointer::Press(Middle);
    Frames();
    EXPECT_TRUE(button.IsHeld());
    // Switching off ends the hold, so the release makes no click and the button does not come back
    // still held.
    button.Object().SetActive(false);
    Pointer::Release();
    Frames();
    button.Object().SetActive(true);
    EXPECT_FALSE(button.IsHeld());
    EXPECT_EQ(Clicks, 0);

    // Destroys the button from within its own click. The counting handler was added earlier and
    // has run by then, and the second tap finds no button to count.
    button.OnClick.Add(this, [&] { button.Object().DestroyImmediate(); });
    Tap(Middle);
    Tap(Middle);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(CanvasTest, AColliderIsTouchedOnlyWhereNoInterfaceCoversIt) {
    SceneObject& root = SceneObject::Create("Root");
    root.AddChild("Camera", {0, 1, -10}).Add<Camera>();
    SceneObject& toy = root.AddChild("Toy");
    toy.Add<Collider>();
    auto& diary = toy.Add<TouchDiary>();

    // This tap misses the toy and the last one is caught by the interface, so just the middle one
    // may reach the diary.
    Tap({20, 480});
    Tap(Middle);
    AddTarget(AddCanvas(root));
    Tap(Middle);
    EXPECT_EQ(diary.Heard, "down up click ");
}

TEST_F(CanvasTest, ADropdownReportsOnlyANewChoice) {
    SceneObject& root = Inactive();
    SceneObject& canvas = AddCanvas(root);
    auto& dropdown = canvas.Add<Dropdown>();
    dropdown.Opener = AddTarget(canvas).Add<Button>();
    dropdown.Caption = AddUiRect(canvas, {}, {}).Add<Label>();
    dropdown.List = AddUiRect(canvas, {0, -50}, {});
    dropdown.List->Add<StackLayout>();
    dropdown.Row = Template("Row", [](SceneObject& row) {
        row.Add<UiRect>().Size = {100, 40};
        row.Add<Label>().IsRaycastTarget = true;
        row.Add<Button>();
    });
    // Switched on only now, when the opener, caption, list and row template are all set.
    root.SetActive(true);
    std::vector<int> choices;
    dropdown.OnValueChanged.Add(this, [&](int index) { choices.push_back(index); });
    dropdown.SetOptions({"stale"});
    // Must replace the earlier options. If the stale row stayed, the second row would be "bat" and
    // the caption would show it.
    dropdown.SetOptions({"bat", "cat"});

    for (int time = 0; time < 2; ++time) {
        Tap(Middle);
        // The list hangs from -50 and rows are 40 high, so the second row's middle is at -50 - 40
        // - 20 = -110. Picking it again in the second round is no new choice and reports nothing.
        Tap(Middle - Vec2(0, 110));
    }
    EXPECT_EQ(choices, std::vector{1});
    EXPECT_EQ(dropdown.Caption->Text, "cat");
    EXPECT_FALSE(dropdown.List->IsActiveSelf());
}

}  // namespace
}  // namespace Engine
