/*
 * Tests those who work in the manor: employees who carry visitors from the line to the rooms, and
 * actors who scream, sleep and wear costumes. The employee tests follow the cycle of taking,
 * waiting, delivering and resting by polling positions, inventories and the number of visitors in
 * a room. The actor tests go through purchase, upgrade, scream and sleep on the first actor of the
 * first room. Several of them restart or reload the game to see what is kept.
 */
#include "creatures/actors/actor.h"
#include "creatures/actors/cage_lock.h"
#include "creatures/creatures_test.h"
#include "creatures/employees/employee.h"
#include "economy/rating/rating_level_system.h"
#include "economy/upgrades/actor_upgrade.h"
#include "engine/navigation/nav_agent.h"
#include "locations/activities/room_activity_controller.h"
#include "locations/rooms/base_room_ai.h"
#include "locations/rooms/room_logic.h"

namespace Gameplay {
namespace {

class StaffTest : public CreaturesTest {
protected:
    static Employee& EmployeeAt(std::size_t index) {
        // Employees who are not hired are inactive, so the search has to include those. An index
        // past the last one throws.
        return *Location().Object().GetAllInChildren<Employee>(Include::Inactive).at(index);
    }
    static Employee& Hire(std::size_t index) {
        // Sets the purchase directly in the saved data, so hiring needs neither money nor a pay
        // spot.
        EmployeeAt(index).Id.Data()->IsBought.SetValue(true);
        return EmployeeAt(index);
    }
    static Actor& NurseryActor() { return *Room(0).BaseRoomLogic->ActorHolder.ActorsInf.front().Actor; }
};

TEST_F(StaffTest, AnEmployeeWaitsForAFreeRoomDeliversRestsAndStartsAgain) {
    StartGame();
    EXPECT_FALSE(EmployeeAt(0).Object().IsActiveSelf());
    const Employee& employee = Hire(0);
    const auto reaches = [&](const SceneObject& point) {
        // Being within 0.4 counts as arrived, since a walker seldom stops exactly on a point.
        return PlayUntil([&] { return Distance(employee.Object().Position(), point.Position()) < 0.4f; });
    };
    // With no room bought he can fill his hands but has nowhere to go, so he must wait at the
    // carrying state's own resting point. The purchase below is what sets him going.
    ASSERT_TRUE(PlayUntil([&] { return employee.IsFullInventory(); }));
    Play(5);
    ASSERT_TRUE(reaches(*employee.StateCarryVisitor.AfkPoint));

    Buy("Location1/Nursery");
    ASSERT_TRUE(PlayUntil([] { return Room(0).BaseRoomAI->VisitorsCount() == 1; }));
    ASSERT_TRUE(reaches(*Location().EmployeeAfkPoint));
    EXPECT_TRUE(reaches(*employee.StateTakeVisitor.PointForTakeVisitor));
}

TEST_F(StaffTest, TwoEmployeesKeepTwoRoomsRunningAndGrowWithTheirImprovements) {
    RoomActivityController::PassBlocker();
    StartGame({"Location1/Nursery", "Location1/Library"});
    // Puts the first activity far beyond the length of the test, so that none interrupts the rooms
    // while the rounds are counted.
    Location().RoomActivityController->TimerBeforeStartActivity = {100000, 100001};
    const Employee* staff[]{&Hire(0), &Hire(1)};
    const float speed = staff[0]->Agent->Speed;
    Money().SetValue(100000);
    GameSession::ImprovementsModelEmployee().LevelUp(ImprovementId::EmployeeCapacity);
    GameSession::ImprovementsModelEmployee().LevelUp(ImprovementId::EmployeeSpeed);
    EXPECT_EQ(staff[1]->Inv->Max(), 2);
    EXPECT_GT(staff[1]->Agent->Speed, speed);

    for (int round = 0; round < 10; ++round) {
        // Each round sees both employees fill and empty their hands and both rooms empty and fill
        // again. A cycle that gets stuck runs into one of the 90-second limits, and the message
        // tells in which round.
        for (const std::size_t i : {0, 1}) {
            ASSERT_TRUE(PlayUntil([&] { return staff[i]->IsFullInventory(); }, 90)) << round;
            ASSERT_TRUE(PlayUntil([&] { return !staff[i]->IsFullInventory(); }, 90)) << round;
            ASSERT_TRUE(PlayUntil([&] { return Room(i).BaseRoomAI->VisitorsCount() == 0; }, 90)) << round;
            ASSERT_TRUE(PlayUntil([&] { return Room(i).BaseRoomAI->VisitorsCount() > 0; }, 90)) << round;
        }
    }
}

TEST_F(StaffTest, AnEmployeeWhoCostsNothingWorksUnhired) {
    StartGame({"Location1/Nursery"});
    // No shipped employee is free.
    const_cast<BaseDef*>(EmployeeAt(0).Id.Def())->Price = 0;
    TravelTo("Location1");
    // Its pay spot marks it as paid for, which must not be what makes it work.
    EmployeeAt(0).Id.Data()->IsBought.SetValue(false);
    EXPECT_TRUE(PlayUntil([] { return Room(0).BaseRoomAI->VisitorsCount() > 0; }));
}

TEST_F(StaffTest, AnEmployeeIdSaysWhatIsMissing) {
    for (const EmployeeId& id :
         {EmployeeId("", "Someone"), EmployeeId("Location1", ""), EmployeeId("Location1", "Nursery")}) {
        EXPECT_EQ(id.Def(), nullptr);
    }
    // One message for each id, in the order of the list. With both names given but unknown, the
    // lookup itself is what fails.
    EXPECT_EQ(TakeErrors(), (std::vector<std::string>{"Location cannot be empty!", "Employee cannot be empty!",
                                                      "EmployeeDef not found!"}));
}

TEST_F(StaffTest, AnActorAppearsWithItsRoomAndIsLetOutForOnePoint) {
    StartGame();
    EXPECT_FALSE(NurseryActor().Object().IsActiveInHierarchy());
    Buy("Location1/Nursery");
    Play(4);
    EXPECT_TRUE(NurseryActor().Object().IsActiveInHierarchy());
    EXPECT_TRUE(NurseryActor().Cage->DefaultObjects[0]->IsActiveSelf());

    // Read after the room is bought, so that the difference below comes from the actor alone.
    const int points = RatingLevelSystem::Instance()->CurrentHorrorPoints();
    Buy("Location1/Nursery/Actor1");
    // The second pass runs after a restart: the actor must still be out of its cage, and the point
    // must not be granted again, which would give points + 2.
    for (int start = 0; start < 2; ++start) {
        Play(1);
        EXPECT_EQ(RatingLevelSystem::Instance()->CurrentHorrorPoints(), points + 1);
        EXPECT_FALSE(NurseryActor().Cage->DefaultObjects[0]->IsActiveSelf());
        EXPECT_FALSE(NurseryActor().Cage->FogParticle->IsActiveSelf());
        EXPECT_FLOAT_EQ(NurseryActor().Model->LocalScale().y, NurseryActor().BuyedScale);
        StartGame();
    }
}

TEST_F(StaffTest, AnUpgradedActorKeepsTheChosenCostume) {
    StartGame({"Location1/Nursery", "Location1/Nursery/Actor1"});
    auto& looks = *NurseryActor().Object().Get<ActorUpgrade>();
    looks.SetActorModelByIndex(1);
    looks.SetActorModelByLevel(3);
    const auto worn = NurseryActor().Object().GetAllInChildren<Animator>();
    ASSERT_EQ(worn.size(), 1u);
    // The costume picks the entry of ActorUpgradeModels and the level picks the child in it.
    // Setting level 3 afterwards must not fall back to costume 0.
    EXPECT_EQ(&worn[0]->Object(), looks.ActorUpgradeModels[1]->Children()[1]);
}

TEST_F(StaffTest, ANewScreamReplacesTheRunningOne) {
    StartGame({"Location1/Nursery", "Location1/Nursery/Actor1"});
    std::string heard;
    // Each callback adds its letter, so one string shows which of them ran, how often and in what
    // order.
    const auto say = [&](char sound) { return Action<>(this, [&heard, sound] { heard += sound; }); };
    NurseryActor().ScreamVisitors(say('a'), say('b'));
    Play(1);
    NurseryActor().ScreamVisitors(say('c'), say('d'));
    // The replacing scream counts from its own start: its second callback is still due at 4.4
    // seconds and has come by 4.6. Letters a and b must not turn up, although their scream ran for
    // a second.
    Play(4.4);
    EXPECT_EQ(heard, "c");
    Play(0.2);
    EXPECT_EQ(heard, "cd");
}

TEST_F(StaffTest, OnlyTheHeroEndsADeepSleep) {
    StartGame({"Location1/Nursery", "Location1/Nursery/Actor1"});
    Actor& actor = NurseryActor();
    int wakeUps = 0;
    actor.OnWakeUpEvent.Add(this, [&] { ++wakeUps; });
    actor.DeepFallAsleep();
    // A move to where the actor already stands is finished at once, and even that arrival must not
    // wake it.
    actor.MoveTo(actor.Object().Position());
    Play(5);
    EXPECT_EQ(wakeUps, 0);

    PutHeroAt(actor.Object().Position() - Axes::Right);
    ASSERT_TRUE(PlayUntil([] { return IsInputLocked(); }, 1));
    // The input is locked while the hero wakes the actor. After 1.6 seconds the event has fired
    // once and the lock is gone.
    Play(1.6);
    EXPECT_EQ(wakeUps, 1);
    EXPECT_FALSE(actor.IsDeepSleeping());
    EXPECT_FALSE(IsInputLocked());
}

}  // namespace
}  // namespace Gameplay
