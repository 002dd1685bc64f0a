#include <map>
#include <set>
#include <stdexcept>

#include "creatures/hero/hero_inventory.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/pool/pool.h"
#include "locations/room_test.h"
#include "locations/rooms/scaring/scaring_room_ai.h"

namespace Testing {
namespace {

/// The shipped kitchen, whose oven sends its visitors running, with the hero carrying them in from the line one by
/// one. Every frame it notes what the exhibits hold and where their visitors go.
class RunAway : public RoomTest {
protected:
    using Visit = std::uint64_t;

    explicit RunAway(std::vector<std::string> parts = {"oven", "pumpkin", "broom"}) {
        Open("Location1", "Kitchen", std::move(parts));
        for (const auto& exhibit : Hub->ExhibitsHolder->ExhibitLogics()) {
            exhibit->OnScareVisitor.Add(
                this, [this, exhibit = exhibit.Get()](Visitor* visitor) { Scared(*exhibit, *visitor); });
        }
    }

    ExhibitLogic& Oven() const {
        for (const auto& exhibit : Hub->ExhibitsHolder->ExhibitLogics()) {
            if (exhibit->RunAway) return *exhibit;
        }
        throw std::logic_error("the kitchen has no exhibit that sends its visitors running");
    }

    /// As a player does: fetches visitors from the line when his hands are empty, and carries one into the room.
    Visitor& CarryIn() {
        const HeroInventory& hands = *TheHero().Inv;
        if (hands.IsEmpty()) {
            Location().VisitorQueue->IsSpawnEnable = true;
            PutHeroAt(Location().EmployeePointForTakeVisitor->Position());
            EXPECT_TRUE(PlayUntil([&] { return hands.IsFull(); }, 60));
            Location().VisitorQueue->IsSpawnEnable = false;
        }
        PutHeroAt(Hub->BaseRoomAI->WaitPoints()[0]->Position());
        EXPECT_TRUE(PlayUntil([&] { return Hub->BaseRoomAI->VisitorsCount() == 1; }, 10));
        PutHeroAt(Location().HallPoint->Position());
        Visitor& visitor = *Hub->BaseRoomAI->VisitorsInRoom().at(0);
        OrdinarySpeed = Speed(visitor);
        return visitor;
    }

    /// Plays until the visitor is back in the pool, watching every frame.
    void SeeOffWatching(const Visitor& visitor) {
        const bool isGone = PlayUntil(
            [&] {
                Look();
                return visitor.PoolItem->IsIdle();
            },
            60);
        EXPECT_TRUE(isGone);
    }

    static float Speed(const Visitor& visitor) { return visitor.Movement->Agent->Speed; }
    static bool Shows(const Visitor& visitor, std::string_view mood) {
        return visitor.AnimationHandler->Animator->GetBool(mood);
    }
    static Vec3 Destination(const Visitor& visitor) { return visitor.Movement->Agent->Destination(); }
    static bool IsBound(const Visitor& visitor, const SceneObject& point) {
        return Distance(Destination(visitor), point.Position()) < 0.01f;
    }

    /// For each exhibit that held a visitor who was neither on its way to it nor in front of it: the seconds of that.
    std::map<std::string, double> Stranded;
    /// The speed of each visit that the oven scared, at that moment.
    std::map<Visit, float> FledAtSpeed;
    /// The speed of each of those visits when another exhibit scared it next.
    std::map<Visit, float> ScaredAgainAtSpeed;
    /// Visits that the room let go while the oven held them or while they ran from it.
    std::set<Visit> LetGoFromTheOven;
    /// Visits that walked to the exit at another speed than the one that they came in with.
    std::set<Visit> LeftHurrying;
    float OrdinarySpeed = 0;

    static Visit VisitOf(const Visitor& visitor) { return visitor.Visit()->Life().Serial(); }

private:
    /// Where a visitor in the room was going in the last frame.
    struct Walk {
        Ref<Visitor> Walker;
        Vec3 Destination;
        bool HasLeft = false;
    };

    void Scared(const ExhibitLogic& exhibit, const Visitor& visitor) {
        const Visit visit = VisitOf(visitor);
        if (&exhibit == &Oven()) {
            FledAtSpeed.emplace(visit, Speed(visitor));
        } else if (FledAtSpeed.contains(visit)) {
            ScaredAgainAtSpeed.emplace(visit, Speed(visitor));
        }
    }

    void Look() {
        for (const auto& exhibit : Hub->ExhibitsHolder->ExhibitLogics()) {
            const Visitor* visitor = exhibit->Visitor();
            if (visitor && !IsBound(*visitor, *exhibit->MovePoint)) Stranded[exhibit->Object().Name] += FrameTime;
        }
        for (auto& [visit, walk] : _walks) {
            if (!walk.HasLeft && VisitOf(*walk.Walker) == visit && IsBound(*walk.Walker, *Location().VisitorEndPoint))
                Leaving(visit, walk);
        }
        for (const auto& visitor : Hub->BaseRoomAI->VisitorsInRoom())
            _walks.insert_or_assign(VisitOf(*visitor), Walk{visitor, Destination(*visitor)});
    }

    void Leaving(Visit visit, Walk& walk) {
        walk.HasLeft = true;
        if (Speed(*walk.Walker) != OrdinarySpeed) LeftHurrying.insert(visit);
        const ExhibitLogic& oven = Oven();
        for (const SceneObject* point : {oven.MovePoint.Get(), oven.RunAwayPoint.Get()}) {
            if (Distance(walk.Destination, point->Position()) < 0.01f) LetGoFromTheOven.insert(visit);
        }
    }

    std::map<Visit, Walk> _walks;
};

TEST_F(RunAway, TheVisitorWhoFledIsHandedOnAtTheFleePointAndGetsItsSpeedBack) {
    for (int group = 0; group < 20 && ScaredAgainAtSpeed.empty(); ++group) SeeOffWatching(CarryIn());
    EXPECT_EQ(Stranded, (std::map<std::string, double>{}));
    ASSERT_FALSE(ScaredAgainAtSpeed.empty()) << "the oven scared " << FledAtSpeed.size() << " visitors";
    for (const auto& [visitor, speed] : ScaredAgainAtSpeed) EXPECT_FLOAT_EQ(speed, FledAtSpeed.at(visitor));
}

TEST_F(RunAway, AVisitorLetGoAtTheOvenLeavesAtItsOrdinarySpeed) {
    for (int group = 0; group < 20 && LetGoFromTheOven.empty(); ++group) SeeOffWatching(CarryIn());
    ASSERT_FALSE(LetGoFromTheOven.empty());
    EXPECT_EQ(LeftHurrying, std::set<Visit>{});
}

TEST_F(RunAway, TwoWhoRunFromTheOvenAtOnceBothStandUpAtTheirFormerSpeed) {
    ExhibitLogic& oven = Oven();
    Visitor& first = Location().VisitorQueue->Spawner.SpawnVisitor(Hub->Object().ToWorld({0, 0, 1.5f}));
    Visitor& second = Location().VisitorQueue->Spawner.SpawnVisitor(Hub->Object().ToWorld({1, 0, 1.5f}));
    // Each must get its own pace back, not the other's.
    first.SetSpeedModifier(1.25f);
    second.SetSpeedModifier(0.8f);
    const float firstSpeed = Speed(first);
    const float secondSpeed = Speed(second);
    ASSERT_NE(firstSpeed, secondSpeed);
    // As the room does: the first sees the oven to the end, the next is sent to the oven that is free again, and then
    // the group's time is up.
    oven.AddNewVisitor(&first);
    ASSERT_TRUE(PlayUntil([&] { return Shows(first, "run"); }, 20));
    oven.AddNewVisitor(&second);
    Play(0.5);
    oven.RemoveVisitor();
    ASSERT_TRUE(Shows(second, "run"));
    ASSERT_FALSE(Shows(first, "thinking"));

    const auto hasStoodUpAfterFleeing = [&oven](const Visitor& visitor) {
        return IsBound(visitor, *oven.RunAwayPoint) && !Shows(visitor, "run") && Shows(visitor, "thinking");
    };
    EXPECT_TRUE(PlayUntil([&] { return hasStoodUpAfterFleeing(first) && hasStoodUpAfterFleeing(second); }, 20));
    EXPECT_FLOAT_EQ(Speed(first), firstSpeed);
    EXPECT_FLOAT_EQ(Speed(second), secondSpeed);
}

/// The kitchen with its oven, the free cauldron, room for two and an actor: both exhibits still hold their visitors
/// when the actors come out.
class RunAwayFromTheActors : public RunAway {
protected:
    RunAwayFromTheActors() : RunAway({"oven", "Capacity1", "Actor1"}) {}

    bool HaveComeOut() const {
        const ScaringRoomAI& room = *Hub->Object().Get<ScaringRoomAI>();
        return room.CurrentState() == &room.StateActorPart;
    }
};

TEST_F(RunAwayFromTheActors, TheOvensVisitorFleesWhenTheyComeOutAndLeavesAtItsOrdinarySpeed) {
    Ref<Visitor> removed;
    Oven().OnVisitorEndScaring.Add(this, [&removed](const ExhibitLogic&, Visitor* visitor) {
        if (visitor) removed = visitor;
    });
    const Group group = Fill();
    OrdinarySpeed = Speed(*group.front());
    ASSERT_TRUE(PlayUntil([&] { return removed != nullptr; }, 20));
    ASSERT_TRUE(HaveComeOut());
    Visitor& runner = *removed;
    Frames(1);
    EXPECT_TRUE(Shows(runner, "run"));
    EXPECT_TRUE(IsBound(runner, *Oven().RunAwayPoint));
    EXPECT_FLOAT_EQ(Speed(runner), OrdinarySpeed * runner.ScaryRunSpeedModifier);

    const Visit visit = VisitOf(runner);
    SeeOffWatching(runner);
    EXPECT_TRUE(LetGoFromTheOven.contains(visit));
    EXPECT_EQ(LeftHurrying, std::set<Visit>{});
}

}  // namespace
}  // namespace Testing
