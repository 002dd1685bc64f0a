/*
 * Checks the panel whose pointer sweeps over a row of ranges and reports the multiplier of each
 * range it enters. ThreeRanges builds the panel inactive, so a test can set the movement and
 * subscribe before activation starts the sweep. Ends lists the limits of the ranges in order, two
 * numbers for each, to show how they share the way.
 */
#include <gmock/gmock.h>

#include "content/kit/elements.h"
#include "content/screens/gauges.h"
#include "economy/multiplier/multiplier_bonus_panel.h"
#include "support/run_test.h"

namespace Gameplay {
namespace {

using testing::ElementsAre;
using MoveType = MultiplierBonusPanel::MoveType;

class MultiplierPanelTest : public Testing::RunTest {
protected:
    static MultiplierBonusPanel& ThreeRanges() {
        auto& panel = Inactive().Add<MultiplierBonusPanel>();
        panel.Pointer = panel.Object().AddChild("Pointer");
        panel.MoveRangePointer = {-90, 90};
        panel.Ranges = {{1}, {2}, {3}};
        // Splits the 180 between the three ranges, 60 each, which puts the inner limits at -30 and
        // 30.
        panel.RecalculateAllRanges();
        return panel;
    }

    static std::vector<float> Ends(const MultiplierBonusPanel& panel) {
        std::vector<float> ends;
        for (const auto& range : panel.Ranges) ends.insert(ends.end(), {range.MinMaxOffset.x, range.MinMaxOffset.y});
        return ends;
    }
};

TEST_F(MultiplierPanelTest, ReportsEachRangeThatThePointerEntersUntilItIsStopped) {
    // The inverse flag turns the order round for the rotation and leaves the straight move as it
    // is.
    const struct {
        MoveType Movement;
        bool IsInverse;
        std::vector<float> Expected;
    } cases[] = {
        {MoveType::LocalRotate, false, {1, 2, 3, 2}},
        {MoveType::LocalRotate, true, {3, 2, 1, 2}},
        {MoveType::LocalMove, true, {1, 2, 3, 2}},
    };
    for (const auto& [movement, isInverse, expected] : cases) {
        MultiplierBonusPanel& panel = ThreeRanges();
        panel.Movement = movement;
        panel.MoveDuration = 0.97f;
        panel.IsInverseMove = isInverse;
        std::vector<float> passed;
        float stoppedAt = 0;
        panel.OnChangeMultiplyValue.Add(this, [&](float value) { passed.push_back(value); });
        panel.OnGetFinalMultiplyValue.Add(this, [&](float value) { stoppedAt = value; });
        panel.Object().SetActive(true);

        // One way takes 0.97 seconds, so at 1.5 the pointer is a little past half of its way back,
        // in the middle range, and stops on 2. The two seconds after that would add values if it
        // still moved.
        Play(1.5);
        panel.StopMovePointer();
        Play(2);
        EXPECT_EQ(passed, expected);
        EXPECT_EQ(stoppedAt, 2);
    }
}

TEST_F(MultiplierPanelTest, TheFinishedPanelSweepsOverItsFiveKeysOncePlaced) {
    SceneObject& scene = Inactive();
    MultiplierBonusPanel& panel = Content::AddMultiplierPanel(Content::AddScreenCanvas(scene, "Canvas", 0), {});
    std::vector<float> passed;
    panel.OnChangeMultiplyValue.Add(this, [&](float value) { passed.push_back(value); });
    scene.SetActive(true);
    Play(panel.MoveDuration);
    EXPECT_THAT(passed, ElementsAre(2, 3, 5, 3, 2));
}

TEST_F(MultiplierPanelTest, AnEditedRangePushesItsNeighboursButCannotSwallowThem) {
    MultiplierBonusPanel& panel = ThreeRanges();
    EXPECT_THAT(Ends(panel), ElementsAre(-90, -30, -30, 30, 30, 90));

    panel.Ranges[1].ChangeOffset({-10, 50});
    panel.Ranges[1].Recalculate();
    EXPECT_THAT(Ends(panel), ElementsAre(-90, -10, -10, 50, 50, 90));

    // 120 lies beyond 90, the far end of the last range, so the limit stays at 50.
    panel.Ranges[1].ChangeMaxOffsetValue(120);
    panel.Ranges[1].Recalculate();
    EXPECT_THAT(Ends(panel), ElementsAre(-90, -10, -10, 50, 50, 90));
}

}  // namespace
}  // namespace Gameplay
