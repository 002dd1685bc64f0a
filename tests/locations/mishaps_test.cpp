/*
 * Checks the mishaps that interrupt a group's visit: when one may start, how the hero clears it,
 * and how his speed is rated. The controller from Mishaps() picks the kind by a running count and
 * holds the next one back for a pause, and most tests set both by hand to get a certain mishap at
 * a certain moment. A mishap arms a HeroTrigger; the hero standing in it does the chore with the
 * input locked, and then the group can go on.
 */
#include "creatures/actors/actor.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/rendering/mesh_renderer.h"
#include "locations/activities/room_activity_timer.h"
#include "locations/room_test.h"
#include "locations/rooms/hero_trigger.h"
#include "locations/rooms/puddle.h"
#include "locations/rooms/room_props.h"
#include "locations/rooms/scaring/scaring_room_ai.h"
#include "support/reported_events.h"

namespace Testing {
namespace {

class Mishap : public RoomTest {
protected:
    // A pause from {0, 1} is over almost at once, and the count selects the kind by its enum
    // value. Call it before the group comes in, since the mishap is chosen during the visit.
    void Allow(ActivityType type) {
        Mishaps().TimerBeforeStartActivity = {0, 1};
        Mishaps().SetActivityCount(static_cast<int>(type));
    }

    static bool IsRunning() { return Mishaps().IsActivityScaringRoom != nullptr; }
    ScaringRoomAI& Ai() const { return *Hub->Object().Get<ScaringRoomAI>(); }
    bool IsDark() const { return Ai().Room().RoomBlackout->Renderer->Look.GetFloat("_Intensity") > 0; }

    // Returns the first armed zone, or null while there is no chore to do.
    static HeroTrigger* ArmedZone() {
        for (HeroTrigger* zone : Scenes::FindAll<HeroTrigger>()) {
            if (zone->IsArmed()) return zone;
        }
        return nullptr;
    }
};

// One kind of mishap with the purchases that make it possible, how long the input stays locked and
// how many banknotes each visitor leaves.
struct Chore {
    const char* Name;
    ActivityType Type;
    std::vector<std::string> Bought;
    float Seconds;
    int BanknotesEach;

    // The parameter's printed form becomes part of the test's name, so Name must hold only
    // letters, digits and underscores.
    friend void PrintTo(const Chore& self, std::ostream* out) { *out << self.Name; }
};

class Chores : public Mishap, public testing::WithParamInterface<Chore> {};

TEST_P(Chores, HoldsTheRoomUntilTheHeroHasDoneItEveryTime) {
    const Chore& chore = GetParam();
    Open("Location1", "Nursery", chore.Bought);
    for (int round = 1; round <= 2; ++round) {
        Allow(chore.Type);
        const Group group = Fill();
        ASSERT_TRUE(PlayUntil([] { return ArmedZone() != nullptr; }));
        // Keeps a second mishap from starting in this round; Allow shortens the pause again in the
        // next.
        Mishaps().TimerBeforeStartActivity = {100000, 100001};
        // Ten seconds without the hero show that the mishap does not clear itself.
        Play(10);
        ASSERT_TRUE(IsRunning());
        EXPECT_EQ(IsDark(), chore.Type == ActivityType::SleepActor);

        PutHeroAt(ArmedZone()->Object().Position());
        ASSERT_TRUE(PlayUntil([] { return IsInputLocked(); }, 1));
        const double start = Time::Now();
        ASSERT_TRUE(PlayUntil([] { return !IsInputLocked(); }, 5));
        EXPECT_NEAR(Time::Now() - start, chore.Seconds, 0.06);
        // Takes the hero out of the zone, so the next chore begins only when he is put there
        // again.
        PutHeroAt(Location().HallPoint->Position());

        ASSERT_TRUE(SeeOff(group));
        EXPECT_FALSE(IsRunning());
        EXPECT_FALSE(ArmedZone());
        EXPECT_FALSE(IsDark());
        // Nobody picks the banknotes up, so they add up over the rounds: a group of two leaving
        // two each makes 4, then 8.
        EXPECT_EQ(Banknotes(), round * std::ssize(group) * chore.BanknotesEach);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Mishaps, Chores,
    testing::Values(Chore{"Fixing", ActivityType::Fixing, {"teddy", "Capacity1"}, 1, 2},
                    Chore{"FixingAfterAScream", ActivityType::Fixing, {"Actor1"}, 1, 1},
                    Chore{"Faint", ActivityType::Faint, {"Capacity1"}, 1.5, 1},
                    Chore{"SleepingActor", ActivityType::SleepActor, {"Actor1", "Capacity1"}, 1.5, 1 + 3},
                    Chore{"Puddle", ActivityType::Pee, {"Capacity1"}, 1, 1},
                    Chore{"PuddleAfterAScream", ActivityType::Pee, {"Actor1"}, 1, 1}),
    testing::PrintToStringParamName());

TEST_F(Mishap, ANewGroupWaitsWhileAnExhibitIsBroken) {
    Open("Location1", "Nursery");
    Exhibit(0).Break();
    const Group group = Fill();
    Play(10);
    // The group has come in but is held at choosing its exhibits until the hero repairs the broken
    // one.
    EXPECT_TRUE(Ai().IsPicking());
    PutHeroAt(Exhibit(0).HeroTrigger->Object().Position());
    EXPECT_TRUE(SeeOff(group));
}

TEST_F(Mishap, AKindThatTheRoomCannotHaveKeepsItsTurn) {
    Open("Location1", "Nursery");
    // A nursery without purchases offers neither kind. The visit passes without a mishap, and the
    // count stays so that the kind is still next.
    for (const ActivityType type : {ActivityType::Fixing, ActivityType::SleepActor}) {
        Allow(type);
        ASSERT_TRUE(SeeOff(Fill()));
        EXPECT_FALSE(IsRunning());
        EXPECT_EQ(Mishaps().ActivityCount(), static_cast<int>(type));
    }
}

TEST_F(Mishap, OneRunsAtATimeAndTheNextWaitsOutThePause) {
    Open("Location1", "Nursery");
    Allow(ActivityType::Pee);
    Mishaps().StartActivity(Ai());
    EXPECT_FALSE(Mishaps().IsActivityAvailable());
    // Starting a mishap moves the count on, and after Pee it is back at 0.
    EXPECT_EQ(Mishaps().ActivityCount(), 0);

    Mishaps().TimerBeforeStartActivity = {20, 40};
    Mishaps().EndActivity();
    const auto chances = [] {
        int available = 0;
        // Answers at the same moment may differ, because each call draws its own limit from the
        // range. Nothing passes before 20 seconds, about half at 29.5 and everything at 39.5.
        for (int i = 0; i < 100; ++i) available += Mishaps().IsActivityAvailable();
        return available;
    };
    Play(19.5);
    EXPECT_EQ(chances(), 0);
    Play(10);
    EXPECT_NEAR(chances(), 50, 25);
    Play(10);
    EXPECT_EQ(chances(), 100);
}

TEST_F(Mishap, TheBlockersPurchaseForcesOnlyTheVeryFirst) {
    StartGame({"Location1/Nursery"});
    Hub = Room(0);
    // With so long a pause, only the blocker can make a mishap available here.
    Mishaps().TimerBeforeStartActivity = {1000, 1001};
    Mishaps().Blocker = Id("Location1", "Nursery", "teddy");
    EXPECT_FALSE(Mishaps().IsActivityAvailable());
    Buy("Location1/Nursery/teddy");
    EXPECT_TRUE(Mishaps().IsActivityAvailable());
    Mishaps().StartActivity(Ai());
    Mishaps().EndActivity();
    EXPECT_FALSE(Mishaps().IsActivityAvailable());
    // The flag is stored, so the forced start is spent for good and later mishaps wait out the
    // pause.
    EXPECT_EQ(Prefs().GetInt("IsBlockerPassed"), 1);
}

TEST_F(Mishap, TheRatingFallsWithTheTimeThatTheHeroTakes) {
    using Kind = ActivityTimingKind;
    Open("Location1", "Nursery");
    std::vector<Kind> kinds;
    int finalRating = 0;
    RoomActivityTimer::OnActivityKindChangedEvent->Add(this, [&](Kind kind) { kinds.push_back(kind); });
    RoomActivityTimer::OnActivityFinishedEvent->Add(this, [&](int rating) { finalRating = rating; });
    auto& timer = *Scenes::Find<RoomActivityTimer>();

    // Starts half a second into the best rating. Each round then adds the time allowed for the
    // rating just checked, which lands half a second into the next one down.
    float seconds = 0.5f;
    for (int rating = 5; rating >= 1; --rating) {
        kinds.clear();
        timer.StartActivityTimer();
        Play(seconds);
        timer.StopActivityTimer();
        EXPECT_EQ(finalRating, rating);
        // Ratings 5 and 4 are Good, 3 and 2 are Medium, and 1 is Bad.
        EXPECT_EQ(kinds.back(), rating > 3 ? Kind::Good : rating > 1 ? Kind::Medium : Kind::Bad);
        if (rating > 1) seconds += ActivityTiming::I().ActivityTimingMap.at(rating);
    }
    // The list was cleared before the last round, so these are the three kinds that the slowest
    // run went through.
    EXPECT_EQ(kinds.size(), 3u);
    EXPECT_EQ(ReportedEvents("activity_"), std::vector<std::string>{"activity_expired"});
}

TEST_F(Mishap, LeavingInTheMiddleOfAChoreSetsTheHeroFree) {
    Open("Location1", "Nursery");
    Allow(ActivityType::Pee);
    Fill();
    ASSERT_TRUE(PlayUntil([] { return ArmedZone() != nullptr; }));
    PutHeroAt(ArmedZone()->Object().Position());
    // The lock shows that the chore has begun, so the journey interrupts it halfway.
    ASSERT_TRUE(PlayUntil([] { return IsInputLocked(); }, 1));
    TravelTo("Location2");
    EXPECT_FALSE(IsInputLocked());
    // The cleaning pose must end as well, or the hero would go on cleaning in the new location.
    EXPECT_FALSE(TheHero().Animator->GetBool("is-cleaning"));
}

}  // namespace
}  // namespace Testing
