/*
 * Boots the game with the developer tools switched on and checks what they do to levels, money and
 * the readout, then tries single debug components and editor helpers on their own. The panel tests
 * start with OpenPanel, which overrides the settings, boots and opens the panel; ChooseLevel and
 * IsPanelShown need that to have happened.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "devtools/debug_components.h"
#include "devtools/editor/analytics_events_loader.h"
#include "devtools/editor/change_basis.h"
#include "devtools/editor/data_containers.h"
#include "devtools/editor/grouping_attributes.h"
#include "devtools/editor/node_window_settings.h"
#include "devtools/panel/dev_buttons.h"
#include "devtools/readouts.h"
#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "foundation/data/player_saves.h"
#include "foundation/data/statistics.h"
#include "support/level_loop_test.h"

namespace Content {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class DevToolsTest : public LevelLoopTest {
protected:
    // The override has to come before Boot: with the shipped settings no developer button exists,
    // and the tap would have nothing to hit.
    void OpenPanel(LevelManagerBaseType managerType = LevelManagerBaseType::Prefabs) {
        Assets::Override("Quillmont.json", R"({"DevPanel": true})");
        Boot(managerType);
        TapOn("Developer");
    }
    // The index counts rows from 0 and level numbers count from 1, so index 2 loads level 3.
    void ChooseLevel(int index) {
        TapOn("Choose level");
        TapAt(Scenes::Find<Dropdown>()->List->Children().at(index)->Position());
    }
    static bool IsPanelShown() { return Scenes::Find<DevPanelWindow>()->IsShown(); }
};

TEST_F(DevToolsTest, TheShippedSettingsLeaveTheToolsOut) {
    Boot();
    EXPECT_FALSE(Scenes::Find<DevPanelButton>(Include::Inactive) || Scenes::Find<Fps>(Include::Inactive));
}

TEST_F(DevToolsTest, ThePanelSwitchesTheReadoutAndGivesMoney) {
    Prefs().SetInt("showFpsCounterKey", 0);
    OpenPanel();
    Play(0.2);
    EXPECT_EQ(Scenes::Find<Fps>()->Text(), "FPS: 60");
    EXPECT_FALSE(Scenes::Find<VersionShower>());
    TapOn("FPS counter");
    EXPECT_FALSE(Scenes::Find<Fps>());
    EXPECT_EQ(Scenes::FindObject("FPS counter")->Get<MyButton>()->Text->Text, "Show FPS counter");
    TapOn("+100");
    EXPECT_EQ(Loop->SceneUI->GameWindow->MoneyText->Text, "100");
    TapOn("Close");
    TapOn("+100");
    EXPECT_EQ(PlayerSaves::I().Money.Value(), 100);
}

TEST_F(DevToolsTest, ThePanelLoadsTheChosenLevelWithEitherManager) {
    for (const auto type : {LevelManagerBaseType::Prefabs, LevelManagerBaseType::Scenes}) {
        RestartRun();
        // The first pass ends with index 2 saved; going back to 0 keeps the second pass from
        // succeeding on that leftover.
        Statistics::SetCurrentLevelIndex(0);
        OpenPanel(type);
        ChooseLevel(2);
        TapOn("Load level");
        Frames(4);
        EXPECT_EQ(LevelNumber(), 3);
        EXPECT_EQ(Statistics::CurrentLevelIndex(), 2);
        EXPECT_FALSE(IsPanelShown());
    }
}

// Row 1 loads level 2, whose own index is 1, yet 2 is saved. The panel's button in the test above
// saves the index that it loads.
TEST_F(DevToolsTest, TheLooseLevelButtonSavesTheIndexAfterTheOneThatItLoads) {
    OpenPanel();
    ChooseLevel(0);
    SceneObject& holder = Inactive();
    SceneObject& canvas = AddScreenCanvas(holder, "Canvas", 500);
    auto& list = canvas.Add<LevelDropDownList>();
    list.LevelDropdownList = Scenes::Find<Dropdown>();
    list.DevLoadLevelButton = AddButton<DevLoadLevelButton>(canvas, "Go", {}, {{0, 400}, {50, 50}});
    holder.SetActive(true);
    Frames(2);
    ChooseLevel(1);
    TapOn("Go");
    EXPECT_EQ(LevelNumber(), 2);
    EXPECT_EQ(Statistics::CurrentLevelIndex(), 2);
}

TEST_F(DevToolsTest, AHiddenInterfaceComesBackAtATouchInTheTopRightCorner) {
    OpenPanel();
    TapOn("Hide the interface");
    EXPECT_FALSE(IsPanelShown());
    // The first tap is high enough but too far left, the second far enough right but too low; the
    // third lies inside the corner on both axes.
    TapAt({420, 950});
    TapAt({530, 840});
    EXPECT_FALSE(Hud->IsActiveSelf());
    TapAt({440, 860});
    EXPECT_TRUE(Hud->IsActiveSelf());
}

TEST_F(DevToolsTest, ATimeScaleOfZeroOrLessLeavesThePhysicsStepAlone) {
    auto& changer = SceneObject::Create("Changer").Add<DebugTimeScaleChanger>();
    // 4 comes first to move the step to 0.08; 0 and -1 must then leave that value, and -1 must
    // leave the scale at 0.
    for (const float scale : {4.f, 0.f, -1.f}) {
        changer.SetTimeScale(scale);
        Frames();
        EXPECT_FLOAT_EQ(Time::FixedDelta(), 0.08f);
    }
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(DevToolsTest, TheFunnelListOrdersNumberedNamesAndRefusesTwoWithOneNumber) {
    const auto priced = [](const char* name, int price = 5) { return BaseDef{.AnalyticsEvent = name, .Price = price}; };
    RoomDef room{priced("10:Nursery")};
    room.ExhibitDefs = {{priced("9:Crib")}, {priced("1:Free", 0)}, {priced("Zombie")}};
    room.ActorDefs = {{priced("2b:Nanny")}, {priced("")}};
    DefsFacade definitions;
    definitions.LocationDefs.emplace_back().RoomDefs = {room};

    auto& loader = SceneObject::Create("Loader").Add<AnalyticsEventsLoader>();
    loader.Tutor = "Tutor";
    loader.UpdateEvents(definitions);
    // 9 comes before 10 because the numbers are compared as numbers, not as text. Names without a
    // plain number before the colon follow in a block of their own, and the free and the nameless
    // entries are left out.
    EXPECT_EQ(loader.Events(), "Tutor\n\n9:Crib\n10:Nursery\n\n2b:Nanny\nZombie\n");

    // An employee and an exhibit now share the number 9, and a single error has to name both.
    definitions.LocationDefs[0].EmployeeDefs = {{priced("9:Porter")}};
    loader.UpdateEvents(definitions);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("9:Crib"), HasSubstr("9:Porter"))));
}

TEST_F(DevToolsTest, TheEditorsAidsWorkWithoutAnEditor) {
    // Read on the axes (0, -2) and (2, 0), the result gives the vector back: -0.5 * (0, -2) + 1.5
    // * (2, 0) = (3, 1). A zero direction spans no axes and gives zero.
    EXPECT_EQ(ChangeBasis::ChangeBasisVector2({3, 1}, {2, 0}), Vec2(-0.5f, 1.5f));
    EXPECT_EQ(ChangeBasis::ChangeBasisVector2({3, 1}, {0, 0}), Vec2(0));

    FileWriter::WriteMassage("one");
    FileWriter::WriteMassage("two");
    std::ifstream file(Machine.DataFolder() + '/' + FileWriter::FileName);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "one\ntwo\n");

    using Kind = InspectorAttribute::Kind;
    EXPECT_THAT(
        GroupComponent(true).Attributes(),
        ElementsAre(InspectorAttribute{Kind::Required}, InspectorAttribute{Kind::FoldoutGroup, "Components", -2}));
    EXPECT_FALSE(CustomDataContainer::DataGroup{" \t"}.NameCondition());
    EXPECT_GT(BuyBlockerWindowSettings::I().RoomWindow.Size.x, 0);
    EXPECT_EQ(BaseNodeWindowSettings::I().MaxScale, 2);
}

}  // namespace
}  // namespace Content
