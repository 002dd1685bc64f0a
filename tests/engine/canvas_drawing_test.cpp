/*
 * Draws labels, images and debug text offscreen and judges them by the pixels read back. A test
 * adds a piece to the sheet, changes it and calls DrawnBounds, which draws anew and boxes in the
 * bright pixels. Expected values are therefore pixels from the middle of the screen, with some
 * tolerance.
 */
#include <array>

#include <GLES3/gl3.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/canvas/graphics.h"
#include "engine/canvas/sprite_art.h"
#include "engine/core/area.h"
#include "engine/debug/debug_layer.h"
#include "engine/platform/screen.h"
#include "support/canvas_pieces.h"
#include "support/run_test.h"

namespace Engine {
namespace {

const Vec2i Size{540, 960};

/// Draws on black, without a window.
class CanvasDrawingTest : public Testing::RunTest {
protected:
    template <class Kind>
    Kind& Add(Vec2 size) {
        return Testing::AddUiRect(Sheet, {}, size).Add<Kind>();
    }

    /// The bounds of all that is drawn, counted from the middle of the screen.
    Area DrawnBounds() {
        Window.Draw();
        std::vector<std::array<std::uint8_t, 4>> pixels(Size.x * Size.y);
        glReadPixels(0, 0, Size.x, Size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        // Starts inside out, with Min at the far corner and Max at zero, so the first bright pixel
        // sets both. If none is found, the size stays negative, which is how a test can tell an
        // empty screen.
        Area bounds{Size, {}};
        for (int i = 0; i < std::ssize(pixels); ++i) {
            if (pixels[i][0] + pixels[i][1] + pixels[i][2] < 200) continue;
            // Rows are read from the bottom up, so y grows upwards. The added 1 below takes in the
            // whole pixel.
            const Vec2 place(i % Size.x, i / Size.x);
            bounds = {glm::min(bounds.Min, place), glm::max(bounds.Max, place + 1.f)};
        }
        return bounds.Moved(-Vec2(Size) / 2.f);
    }

#ifdef __SANITIZE_ADDRESS__
    /// The graphics driver never frees its own tables.
    __lsan::ScopedDisabler DriverLeaks;
#endif
    // Built after the leak guard and destroyed before it, so the guard covers the screen's whole
    // life.
    Screen Window{{.IsOffscreen = true}};
    SceneObject& Sheet = Testing::AddCanvas(SceneObject::Create("Root"));
};

TEST_F(CanvasDrawingTest, TextNeverLeavesItsRectangle) {
    const Vec2 box{160, 60};
    auto& label = Add<Label>(box);
    label.FontSize = 40;
    // The last text stops two bytes into a four-byte UTF-8 character, so decoding meets the end of
    // the string halfway.
    for (const char* text : {"2147483647999", "A sentence that is far too long for one line", "💵 250 👻👻👻", "A\nB\nC",
                             "cut short \xf0\x9f"}) {
        for (const auto alignment : {Label::Align::Left, Label::Align::Center, Label::Align::Right}) {
            label.Text = text;
            label.Alignment = alignment;
            const Area drawn = DrawnBounds();
            const Area allowed = Area::Around({}, box).Grown(3);
            EXPECT_GT(drawn.Size().x, 0) << text;
            EXPECT_TRUE(allowed.Contains(drawn.Min) && allowed.Contains(drawn.Max)) << text;
        }
    }
}

TEST_F(CanvasDrawingTest, AJoinedEmojiIsOnePicture) {
    Add<Label>({400, 60}).Text = "🧛‍♀️";
    EXPECT_NEAR(DrawnBounds().Size().x, 22, 6);
}

TEST_F(CanvasDrawingTest, AStretchedBarFillsFromTheLeftAndFadesWithItsGroup) {
    auto& bar = Add<Image>({300, 40});
    bar.Picture = PaintSprite({"test bar", {32, 32}, {{Shapes::RoundRect({}, {32, 32}, 8), Color::White()}}, 12});
    // The smallest share leaves a bar of 300 * 0.02 = 6, and 7 is held to 1, which gives 300.
    for (const float share : {0.02f, 0.5f, 1.f, 7.f}) {
        bar.FillAmount = share;
        const Area drawn = DrawnBounds();
        EXPECT_NEAR(drawn.Min.x, -150, 1);
        EXPECT_NEAR(drawn.Size().x, 300 * Clamp01(share), 1.5);
    }
    Sheet.Add<CanvasGroup>().Alpha = 0.1f;
    // White at a tenth on black sums to about 77, below the threshold of 200, so no pixel counts
    // and the width is negative.
    EXPECT_LT(DrawnBounds().Size().x, 0);
}

TEST_F(CanvasDrawingTest, NothingBlinksWhenTheAtlasFillsUp) {
    auto& image = Add<Image>({400, 400});
    for (int i = 0; i < 24; ++i) {
        const Coat disc{Shapes::Circle({}, 150), Color::White()};
        // A new name each round asks for a new picture of 300 x 300, so the space needed keeps
        // growing while every frame must still show its disc in full.
        image.Picture = PaintSprite({"test disc " + std::to_string(i), {300, 300}, {disc}});
        EXPECT_NEAR(DrawnBounds().Size().x, 400, 2) << i;
        EXPECT_EQ(Window.Draw().DrawCalls, 1);
    }
}

TEST_F(CanvasDrawingTest, TheDebugLayerDrawsOnlyWhileItIsUsed) {
    EXPECT_EQ(DebugLayer::Draw(), nullptr);
    DebugLayer::OnDraw().Add(this, [] { DebugLayer::TextAt({280, 490}, 26, "60 fps"); });
    const Area drawn = DrawnBounds();
    // The text starts 280 - 270 = 10 right of the middle. The expected top fits a y counted
    // downwards: 480 - 490 = -10, with the letters beginning a little lower.
    EXPECT_NEAR(drawn.Min.x, 10, 4);
    EXPECT_NEAR(drawn.Max.y, -14, 6);
}

}  // namespace
}  // namespace Engine
