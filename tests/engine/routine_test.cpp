/*
 * Plays coroutines on scene components and reads from a counter how often they were resumed. A
 * routine runs inside the call that starts it up to its first co_await, so the count is 1 before a
 * frame has passed; from there its wait sets the pace.
 */
#include "engine/core/time.h"
#include "support/run_test.h"

namespace Engine {
namespace {

struct Counter : Component {
    Routine CountEvery(Wait wait) {
        for (;;) {
            ++Count;
            co_await wait;
        }
    }

    Routine DestroySelfThenCount() {
        co_await NextFrame();
        // The body runs on to its next co_await after this call, so the count below is still
        // written to the destroyed component.
        Object().DestroyImmediate();
        ++Count;
        co_await NextFrame();
        ADD_FAILURE() << "resumed after its host was destroyed";
    }

    int Count = 0;
};

class RoutineTest : public Testing::RunTest {
protected:
    static Counter& NewCounter() { return SceneObject::Create("Counter").Add<Counter>(); }
};

TEST_F(RoutineTest, RunsAtOnceAndThenAtThePaceOfItsWait) {
    Time::SetScale(0.5f);
    // Play(2) is 120 frames in real time but 1 game second at half speed. NextFrame gives 1 + 120,
    // Seconds(0.25) lasts 0.5 real seconds and gives 1 + 4, RealSeconds(0.25) gives 1 + 8, and 50
    // physics steps give 51.
    const std::pair<Wait, int> cases[] = {{NextFrame(), 121},     {Seconds(0), 121},   {Seconds(0.25), 5},
                                          {RealSeconds(0.25), 9}, {EndOfFrame(), 121}, {NextPhysicsStep(), 51}};
    for (const auto& [wait, expected] : cases) {
        Counter& counter = NewCounter();
        counter.StartRoutine(counter.CountEvery(wait));
        EXPECT_EQ(counter.Count, 1);
        Play(2);
        EXPECT_EQ(counter.Count, expected) << "wait " << static_cast<int>(wait.Until);
    }
}

TEST_F(RoutineTest, SwitchingOffForAMomentEndsAllButRealTimeWaits) {
    Counter& counter = NewCounter();
    const RoutineHandle counting = counter.StartRoutine(counter.CountEvery(NextFrame()));
    bool hasRung = false;
    counter.After(RealSeconds(1), {this, [&] { hasRung = true; }});

    counter.Object().SetActive(false);
    counter.Object().SetActive(true);
    EXPECT_FALSE(counting.IsRunning());
    counter.Object().SetActive(false);
    Play(1);
    EXPECT_EQ(counter.Count, 1);
    EXPECT_TRUE(hasRung);
}

TEST_F(RoutineTest, RestartingReplacesAndStoppingAllEndsEveryKind) {
    Counter& counter = NewCounter();
    RoutineHandle handle;
    counter.RestartRoutine(handle, counter.CountEvery(NextFrame()));
    // The first routine counted 1, its replacement counts 1 at once and 3 more in three frames: 5.
    // Had the first gone on too, it would be 8.
    counter.RestartRoutine(handle, counter.CountEvery(RealSeconds(0)));
    Frames(3);
    counter.StopAllRoutines();
    Frames(3);
    EXPECT_EQ(counter.Count, 5);
}

TEST_F(RoutineTest, EndsWithItsOwnObjectAsWellAsWithItsHost) {
    Counter& guest = NewCounter();
    // The routine belongs to guest but is hosted by another counter, which outlives it.
    const RoutineHandle hosted = NewCounter().StartRoutine(guest.CountEvery(NextFrame()));
    guest.StartRoutine(guest.DestroySelfThenCount());
    Frames(3);
    EXPECT_FALSE(hosted.IsRunning());
}

}  // namespace
}  // namespace Engine
