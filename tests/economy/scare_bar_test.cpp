/*
 * Checks the gauge that rises when visitors are scared, drains with time and yields a modifier for
 * its level. Most tests build a bar alone in a scene of their own, and one adds it to a running
 * game to have a visitor to scare. The level and what the widget shows are checked apart, because
 * the widget follows later.
 */
#include "content/kit/elements.h"
#include "content/screens/gauges.h"
#include "creatures/visitors/visitor.h"
#include "economy_test.h"
#include "ui/bars/scares_bar_widget.h"

namespace Content {
namespace {

class ScareBarTest : public EconomyTest {
protected:
    /// `edit` changes the template's gauge before it is switched on.
    static ScareBar& Place(FunctionRef<void(ScareBar&)> edit = [](ScareBar&) {}) {
        // The scene stays inactive until `edit` has run, so the bar starts up with the edited
        // settings.
        SceneObject& scene = Inactive();
        ScareBar& bar = AddScareBar(AddScreenCanvas(scene, "Canvas", 0), {});
        edit(bar);
        scene.SetActive(true);
        return bar;
    }
};

// 0.3 lies in the first two ranges and the first wins. 0.7 lies in none and gives 1. 9 and -9 are
// held to the ends, 1 and 0.
TEST_F(ScareBarTest, TheFirstRangeThatHoldsTheLevelGivesTheModifier) {
    EXPECT_EQ(ScareBar::CurrentModifier(), 0);
    ScareBar& bar = Place();
    bar.ModifiersOnProgress = {{{0, 0.3f}, 2}, {{0.3f, 0.6f}, 3}, {{0.8f, 1}, 4}};
    const std::pair<float, float> cases[] = {{0.3f, 2}, {0.5f, 3}, {0.7f, 1}, {9, 4}, {-9, 2}};
    for (const auto& [level, modifier] : cases) {
        bar.SetCurrentProgress(level);
        EXPECT_EQ(ScareBar::CurrentModifier(), modifier) << level;
    }
}

TEST_F(ScareBarTest, ScaresRaiseItWithTheViewALittleLateAndItDrainsAgain) {
    StartGame({Nursery});
    ASSERT_TRUE(PlayUntil([] { return Scenes::Find<Visitor>() != nullptr; }));
    const ScareBar& bar = Place();
    for (int i = 0; i < 3; ++i) ScareBar::VisitorScared(*Scenes::Find<Visitor>());
    Play(0.7);
    EXPECT_TRUE(bar.Widget->IsShaking());
    EXPECT_EQ(bar.Widget->TextPercent->Text, "+20%");
    // After 0.7 seconds the widget shakes and shows its text, but the fill has not moved yet.
    EXPECT_EQ(bar.Widget->CurrentProgress(), 0);
    Play(1.3);
    EXPECT_NEAR(bar.Widget->CurrentProgress(), 3 * bar.CurrentProgressPerVisitor(), 0.05);

    ASSERT_TRUE(PlayUntil([&] { return bar.CurrentProgress() == 0; }, 60));
    EXPECT_FALSE(bar.Widget->TextPercent->Object().IsActiveSelf());
}

TEST_F(ScareBarTest, WithoutSettingsItStandsStillAndSaysSo) {
    ScareBar& bar = Place([](ScareBar& edited) { edited.SettingsByCapacity.clear(); });
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no settings")));
    bar.SetCurrentProgress(0.5f);
    Play(1);
    EXPECT_EQ(bar.CurrentProgress(), 0.5f);
}

}  // namespace
}  // namespace Content
