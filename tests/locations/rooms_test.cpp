/*
 * Plays groups of visitors through bought rooms and checks pay, places, exhibits, actors and
 * prizes on the way. Open must come first: it starts the game with the listed parts and sets Hub,
 * on which Bring, Fill and Banknotes work. Fill brings as many visitors as the room has places
 * left, and SeeOff plays until they are gone and a little longer, so that their money is down
 * before it is counted. A table drives the pay test, while the other tests each follow one
 * behaviour.
 */
#include <gmock/gmock.h>

#include "creatures/actors/actor.h"
#include "economy/rating/rating_level_system.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "locations/room_test.h"
#include "locations/rooms/exhibits/exhibit_model.h"
#include "locations/rooms/mirror/mirror_room_ai.h"
#include "locations/rooms/room_model.h"
#include "locations/rooms/room_props.h"
#include "locations/rooms/room_upgrades.h"
#include "locations/rooms/scaring/scaring_room_ai.h"
#include "locations/rooms/shooting/prizes.h"
#include "locations/rooms/shooting/shooting_room_ai.h"

namespace Testing {
namespace {

using Rooms = RoomTest;

struct Visit {
    const char* Name;
    const char* Location;
    const char* Room;
    std::vector<std::string> Bought;
    // One more than the capacity upgrades in Bought, since a room starts with a single place.
    int Visitors;
    // Banknotes for one visitor's whole visit. A sum such as 3 + 3 keeps the exhibits' share apart
    // from the actors'.
    int BanknotesEach;

    // PrintToStringParamName builds the test's name from this output, so Name must be unique and
    // hold only letters, digits and underscores.
    friend void PrintTo(const Visit& self, std::ostream* out) { *out << self.Name; }
};

class Visits : public RoomTest, public testing::WithParamInterface<Visit> {};

TEST_P(Visits, EveryGroupPaysItsDueAndGoesHome) {
    const Visit& visit = GetParam();
    Open(visit.Location, visit.Room, visit.Bought);
    // The second group shows that the room is ready for use again. Banknotes stay on their points
    // between groups, so the count runs on: Celebration expects 1 * 3 * 7 = 21, then 42.
    for (int groups = 1; groups <= 2; ++groups) {
        const Group group = Fill();
        ASSERT_EQ(std::ssize(group), visit.Visitors);
        ASSERT_TRUE(SeeOff(group));
        EXPECT_EQ(Banknotes(), groups * visit.Visitors * visit.BanknotesEach);
        EXPECT_TRUE(Hub->BaseRoomAI->IsPicking());
        for (const auto& exhibit : Hub->ExhibitsHolder->ExhibitLogics()) EXPECT_FALSE(exhibit->HaveVisitor());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, Visits,
    testing::Values(
        Visit{"OneExhibit", "Location1", "Nursery", {}, 1, 1},
        Visit{"MoreVisitorsThanExhibits", "Location1", "Nursery", {"teddy", "Capacity1", "Capacity2"}, 3, 2},
        Visit{"Actor", "Location1", "Library", {"armour", "clock", "Actor1", "Capacity1"}, 2, 3 + 3},
        Visit{"SuperRoom", "Location1", "Ballroom", {"coffin", "Actor1", "Actor2", "Capacity1", "Capacity2"}, 3, 2 + 6},
        Visit{"SuperRoomWithItsSecondActorOnly", "Location1", "Ballroom", {"Actor2"}, 1, 1 + 6},
        Visit{"Mirrors", "Location2", "Mirrors", {"vanity", "Capacity1"}, 2, 2},
        Visit{"MirrorsWithActor", "Location2", "Mirrors", {"vanity", "Capacity1", "Actor1"}, 2, 2 + 3},
        Visit{"Shooting", "Location3", "Gallery", {"Capacity1"}, 2, 5},
        Visit{"Celebration", "Location3", "Gallery", {"bullseye", "Capacity1", "Capacity2"}, 3, 7}),
    testing::PrintToStringParamName());

TEST_F(Rooms, ARoomOpensAfterItsPurchaseAndOnlyThenTakesVisitors) {
    Open("Location1", "Nursery");
    // Turns Hub from the Nursery to a room not yet bought, so that Bring, Fill and Banknotes work
    // on that one.
    Hub = Room(1);
    const SceneObject& body = *Hub->BaseRoomLogic->RoomBody;
    EXPECT_EQ(Hub->RoomUpgrades->MaxVisitorInRoom(), 0);
    EXPECT_EQ(body.LocalScale(), Vec3(0));
    Bring().Release();
    EXPECT_EQ(Hub->BaseRoomAI->VisitorsCount(), 0);

    const int points = RatingLevelSystem::Instance()->CurrentHorrorPoints();
    Buy("Location1/Library");
    // The body must still have zero scale 0.6 seconds after the purchase, and its full scale at
    // 1.4 seconds.
    Play(0.6);
    EXPECT_EQ(body.LocalScale(), Vec3(0));
    Play(0.8);
    EXPECT_EQ(body.LocalScale(), Vec3(1));
    EXPECT_FALSE(Hub->BaseRoomLogic->ExternalWalls.at(0)->IsActiveSelf());
    EXPECT_EQ(RatingLevelSystem::Instance()->CurrentHorrorPoints(), points + 1);
    EXPECT_TRUE(SeeOff(Fill()));
    EXPECT_EQ(Banknotes(), 1);
}

TEST_F(Rooms, AGroupStartsWhenItsLastVisitorIsSetDownAndTakesNobodyMore) {
    Open("Location1", "Nursery", {"Capacity1"});
    BaseRoomAI& room = *Hub->BaseRoomAI;
    Bring();
    // One of the two places is taken, and waiting alone must not start the group.
    Play(3);
    const Visitor& last = Bring();
    // Handing the visitor over is not enough: five frames later it is still on arms and the room
    // still gathers. The start must follow within the next second.
    Frames(5);
    EXPECT_TRUE(last.IsOnArms());
    EXPECT_TRUE(room.IsPicking());
    EXPECT_TRUE(PlayUntil([&] { return !room.IsPicking(); }, 1));
    Bring();
    EXPECT_EQ(room.VisitorsCount(), 2);
}

TEST_F(Rooms, TheStayGrowsWithTheExhibitsAndAVisitorMovesOnToAnother) {
    Open("Location1", "Nursery", {"teddy"});
    // Held by reference, so each check reads the time as it stands after the latest purchase.
    const auto& frightening = Hub->Object().Get<ScaringRoomAI>()->StateFrighteningVisitors;
    EXPECT_FLOAT_EQ(frightening.MaxTimeInRoom(), 5);
    BuyPart("jack_in_the_box");
    EXPECT_FLOAT_EQ(frightening.MaxTimeInRoom(), 9);
    BuyPart("rocking_horse");
    EXPECT_FLOAT_EQ(frightening.MaxTimeInRoom(), 12);

    std::vector<std::size_t> scares;
    // The room's own exhibit and the three bought ones make four. Without a capacity upgrade Fill
    // brings one visitor, so both recorded scares are its own.
    for (std::size_t i = 0; i < 4; ++i) Exhibit(i).OnScareVisitor.Add(this, [&scares, i] { scares.push_back(i); });
    ASSERT_TRUE(SeeOff(Fill()));
    ASSERT_EQ(scares.size(), 2u);
    EXPECT_NE(scares[0], scares[1]);
}

TEST_F(Rooms, AnUpgradeAddsAPlaceForGoodAndCountsForQuestsOnce) {
    Open("Location1", "Nursery");
    int quests = 0;
    RoomUpgrades::OnQuestValueAdded->Add(this, [&] { ++quests; });
    BuyPart("Capacity1");
    EXPECT_TRUE(IsInputLocked());
    // Bought while the first upgrade still locks the input. Both places must count, giving 1 + 2 =
    // 3, though the quest event fires once.
    BuyPart("Capacity2");
    EXPECT_TRUE(PlayUntil([] { return !IsInputLocked(); }, 10));
    EXPECT_EQ(quests, 1);
    EXPECT_EQ(Hub->RoomUpgrades->MaxVisitorInRoom(), 3);

    const int points = RatingLevelSystem::Instance()->CurrentHorrorPoints();
    // The restarted game must restore both places without granting their horror points again.
    // Room(0) is looked up afresh because Hub was found before the restart.
    StartGame();
    EXPECT_EQ(Room(0).RoomUpgrades->MaxVisitorInRoom(), 3);
    EXPECT_EQ(RatingLevelSystem::Instance()->CurrentHorrorPoints(), points);
}

TEST_F(Rooms, AnActorSleepsBetweenGroups) {
    Open("Location1", "Nursery", {"Actor1"});
    const ActorInf& inf = Hub->BaseRoomLogic->ActorHolder.ActorsInf.at(0);
    const Animator& look = *inf.Actor->Object().GetInChildren<Animator>();
    EXPECT_EQ(look.StateName(), "Sleeping");
    const Group group = Fill();
    EXPECT_TRUE(PlayUntil([&] { return look.StateName() == "scream"; }));
    ASSERT_TRUE(SeeOff(group));
    // Gives the actor time to get back to its default point and fall asleep after the group has
    // gone.
    Play(5);
    EXPECT_EQ(look.StateName(), "Sleeping");
    EXPECT_LT(Distance(inf.Actor->Object().Position(), inf.Default->Position()), 1.1f);
}

TEST_F(Rooms, InASuperRoomTheGroupJumpsIntoTheLeadersArms) {
    Open("Location1", "Ballroom", {"coffin", "sheet_ghost", "Actor1", "Capacity1", "Capacity2"});
    const Group group = Fill();
    // The group has three visitors, so the first one holds the other two.
    EXPECT_TRUE(PlayUntil([&] { return group[0]->Inv->Count() == 2; }));
    EXPECT_TRUE(SeeOff(group));
    EXPECT_EQ(group[0]->Inv->Count(), 0);
}

TEST_F(Rooms, TheMirrorGivesWayToTheActorAndComesBack) {
    Open("Location2", "Mirrors", {"Actor1"});
    const SceneObject& mirror = Exhibit(0).Object();
    // Taken before the mirror shrinks, since the point must keep its place while the mirror's
    // scale goes to zero.
    const Vec3 viewingPoint = Exhibit(0).MovePoint->Position();
    const SceneObject& door = *Hub->Object().Get<MirrorRoomAI>()->StateActorPart.ActorWall->LeftDoor;
    const Group group = Fill();
    ASSERT_TRUE(PlayUntil([&] { return mirror.LocalScale() == Vec3(0); }));
    EXPECT_EQ(Exhibit(0).MovePoint->Position(), viewingPoint);
    // An angle above 180 is a turn in the negative direction: -90 degrees reads as 270.
    EXPECT_GT(EulerAngles(door.LocalRotation()).y, 180);
    ASSERT_TRUE(SeeOff(group));
    Play(5);
    EXPECT_EQ(mirror.LocalScale(), Vec3(1));
    // The w of a rotation is the cosine of half its angle, so this tolerance allows about 1.6
    // degrees from closed.
    EXPECT_NEAR(door.LocalRotation().w, 1, 1e-4);
}

TEST_F(Rooms, AMirrorVisitorStillRunningFromItsExhibitWhenTheActorsScreamLeavesAtItsOrdinaryPace) {
    Open("Location2", "Mirrors", {"vanity", "Capacity1", "Actor1"});
    const Group group = Fill();
    Visitor& runner = *group.at(0);
    const float ordinaryPace = runner.Movement->Agent->Speed;
    // So slow a flight that the actors are out before it ends.
    runner.ScaryRunSpeedModifier = 0.05f;
    // The test does not assume which exhibit the runner gets, so it looks each frame for the one
    // that holds it.
    ExhibitLogic* first = nullptr;
    ASSERT_TRUE(PlayUntil([&] {
        for (const auto& exhibit : Hub->ExhibitsHolder->ExhibitLogics()) {
            if (exhibit->Visitor() == &runner) first = exhibit;
        }
        return first != nullptr;
    }));
    first->RunAway = true;
    first->RunAwayPoint = Location().HallPoint;
    ASSERT_TRUE(PlayUntil([&] { return first->Visitor() != &runner; }, 10));
    // Makes sure that the runner really is slowed down; otherwise the equality below would prove
    // nothing.
    ASSERT_LT(runner.Movement->Agent->Speed, ordinaryPace);
    const Vec3 exit = Location().VisitorEndPoint->Position();
    // Heading for the exit marks the moment when the runner is let go, and its pace must be back
    // by then.
    ASSERT_TRUE(PlayUntil([&] { return Distance(runner.Movement->Agent->Destination(), exit) < 0.01f; }, 20));
    EXPECT_EQ(runner.Movement->Agent->Speed, ordinaryPace);
    EXPECT_TRUE(SeeOff(group));
}

TEST_F(Rooms, AMirrorGroupWhoseFirstVisitorFindsNoExhibitIsLetGo) {
    Open("Location2", "Mirrors");
    Exhibit(0).MaxTimeLookingExhibit = 1000;
    // Fills the only exhibit with a visitor from outside the group, for far longer than the 90
    // seconds that SeeOff waits.
    Exhibit(0).AddNewVisitor(&Location().VisitorQueue->Spawner.SpawnVisitor());
    EXPECT_TRUE(SeeOff(Fill()));
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Free Exhibit Not Found!!"});
}

TEST_F(Rooms, TheShootingRoomsWinnerGetsAPresentAndWithTheShelfAMask) {
    for (const bool hasShelf : {false, true}) {
        SCOPED_TRACE(hasShelf);
        Open("Location3", "Gallery", {"bullseye", hasShelf ? "mask_shelf" : "balloons"});
        const Group group = Fill();
        const Visitor& winner = *group.at(0);
        ASSERT_TRUE(PlayUntil([&] { return winner.Inv->Count() == 1; }));
        EXPECT_EQ(winner.MaskPoint->Children().size(), hasShelf ? 1u : 0u);
        ASSERT_TRUE(SeeOff(group));
        // The winner is back in the pool by now, so neither mask nor present may be left over for
        // a later visit.
        EXPECT_TRUE(winner.MaskPoint->Children().empty());
        EXPECT_TRUE(Scenes::FindAll<Present>().empty());
    }
}

TEST_F(Rooms, AGalleryWithoutPrizesStillCelebratesAndSaysWhatIsMissing) {
    Open("Location3", "Gallery", {"bullseye", "mask_shelf"});
    PresentGiver& giver = *Hub->Object().GetInChildren<PresentGiver>();
    // With both lists empty there is nothing to hand out, yet the visitor must still pay the full
    // 7. The errors are matched in order, present before mask.
    giver.PresentPrefabsLVL1.clear();
    giver.MaskPrefabsLVL1.clear();
    const Group group = Fill();
    ASSERT_TRUE(SeeOff(group));
    EXPECT_EQ(Banknotes(), 7);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no present"), testing::HasSubstr("no mask")));
}

TEST_F(Rooms, AGalleryWhoseGroupIsGoneBeforeTheCelebrationGathersTheNext) {
    Open("Location3", "Gallery", {"bullseye"});
    // The cast is unchecked and relies on the Gallery's AI being a ShootingRoomAI.
    const auto& gallery = static_cast<ShootingRoomAI&>(*Hub->BaseRoomAI);
    const Group group = Fill();
    ASSERT_TRUE(PlayUntil([&] { return gallery.CurrentState() == &gallery.StateShooting; }));
    // Empties the room in the middle of the shooting, so nobody is left to celebrate and the room
    // must find its own way back to gathering.
    Hub->BaseRoomAI->DismissAll(0, 0, Farewell::Content);
    EXPECT_TRUE(PlayUntil([&] { return gallery.IsPicking(); }));
    EXPECT_TRUE(SeeOff(group));
}

}  // namespace
}  // namespace Testing
