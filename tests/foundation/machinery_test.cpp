/*
 * Exercises the game's small building blocks one at a time: singleton, locks, state machine,
 * pools, identifiers, disposables, haptics, trigger zones and fading panels. Events are mostly
 * collected in a string or list, so that a single comparison covers how often they came and in
 * which order. Where something takes time, the test looks shortly before and shortly after the
 * expected moment.
 */
#include <climits>

#include <gmock/gmock.h>

#include "engine/canvas/canvas.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/colliders/counter_time_stay_in_collider.h"
#include "foundation/colliders/physics_relays.h"
#include "foundation/disposables.h"
#include "foundation/guid.h"
#include "foundation/helpers/canvas_group_extension.h"
#include "foundation/helpers/helper.h"
#include "foundation/locator.h"
#include "foundation/locker.h"
#include "foundation/pool/component_pool.h"
#include "foundation/pool/pool.h"
#include "foundation/state_machine.h"
#include "foundation/vibration.h"
#include "support/run_test.h"

namespace Utils {
namespace {

using testing::ElementsAre;
using MachineryTest = Testing::RunTest;

TEST_F(MachineryTest, TheFirstSingletonStaysAndNoneIsNoCrash) {
    // No Locator exists yet, so both questions have to be answered without an instance.
    EXPECT_TRUE(Locator::IsReception());
    EXPECT_FALSE(Locator::PersistentPropertyManager());
    const auto& first = SceneObject::Create("First").Add<Locator>();
    SceneObject::Create("Second").Add<Locator>();
    EXPECT_EQ(Locator::Instance(), &first);
    EXPECT_THAT(Logged.Warnings, ElementsAre(testing::StartsWith("[Singleton] ")));
}

TEST_F(MachineryTest, ALockHoldsUntilEveryLockingIsUndone) {
    Locker locker;
    Scope window;
    Scope chore;
    std::vector<bool> heard;
    locker.OnLockChange.Add(this, [&](bool isLocked) { heard.push_back(isLocked); });
    locker.Lock(window);
    locker.Lock(window);
    locker.UnLock(chore);
    locker.UnLock(window);
    locker.UnLock(window);
    // Each call is announced, even when nothing changes, as with the chore that held no lock. The
    // window locked twice, so its first unlocking still reports true and the second one false.
    EXPECT_THAT(heard, ElementsAre(true, true, true, true, false));

    locker.Lock(chore);
    // Renewing ends the owner's old life without unlocking. UnLockDestroyed then drops the locks
    // of owners that are gone, or the locker would stay shut.
    chore.Renew();
    locker.UnLockDestroyed();
    EXPECT_FALSE(locker.IsLocked());
}

TEST_F(MachineryTest, AStateMachineExitsBeforeItEntersAndCopesWithNoState) {
    struct Diary : State<SceneObject> {
        Diary(std::string& log, char name) : Log(log), Name(name) {}
        void Enter() override { Log += {'+', Name}; }
        void Exit() override { Log += {'-', Name}; }
        void LogicUpdate() override { Log += '.'; }
        std::string& Log;
        char Name;
    };
    std::string log;
    Diary a(log, 'a');
    Diary b(log, 'b');
    StateMachine<SceneObject> machine;
    machine.Stop();
    machine.ChangeState(a);
    machine.ChangeState(a);
    // Initialize enters b without leaving a, unlike ChangeState, which gives "-a+a" even for the
    // same state. The log therefore has no second "-a".
    machine.Initialize(b);
    machine.LogicUpdate();
    machine.Stop();
    // After Stop there is no state left, so this adds no second dot.
    machine.LogicUpdate();
    EXPECT_EQ(log, "+a-a+a+b.-b");
}

TEST_F(MachineryTest, ThePoolHandsAnItemOutOnceHoweverOftenItWasReleased) {
    const auto build = [](SceneObject& root) { root.Add<PoolItem>(); };
    const Template coin("Coin", build);
    // Same name and same build function, but a template of its own, so it must not be given the
    // coin's items.
    const Template twin("Coin", build);
    SceneObject& first = Pool::Instance().Get(coin, {});
    int restarts = 0;
    // Added after the first handing out, so it counts reuse alone.
    first.Get<PoolItem>()->OnRestart.Add(this, [&] { ++restarts; });
    first.Get<PoolItem>()->Release();
    first.Get<PoolItem>()->Release();
    EXPECT_FALSE(first.IsActiveSelf());

    EXPECT_NE(&Pool::Instance().Get(twin, {}), &first);
    EXPECT_EQ(&Pool::Instance().Get(coin, {1, 2, 3}), &first);
    // The item was released twice. Had it been stored twice, this call would hand out the one
    // already in use.
    EXPECT_NE(&Pool::Instance().Get(coin, {}), &first);
    EXPECT_EQ(first.Position(), Vec3(1, 2, 3));
    EXPECT_EQ(restarts, 1);
}

TEST_F(MachineryTest, ATemplateWithoutAPoolItemIsRefusedAndLeavesNothingBehind) {
    struct Lamp : Component {
        // Lit is null until the build function has set it, so Created must not run inside Add.
        void Created() override { ++*Lit; }
        int* Lit = nullptr;
    };
    int lit = 0;
    const Template lamp("Lamp", [&lit](SceneObject& root) { root.Add<Lamp>().Lit = &lit; });
    EXPECT_THROW(Pool::Instance().Get(lamp, {}), std::logic_error);
    // Gives a destruction that waits for the end of the frame time to happen before the search,
    // which includes inactive objects.
    Frames();
    EXPECT_FALSE(Scenes::Find<Lamp>(Include::Inactive));
    // The lamp was never created, so the refusal came before the object was switched on.
    EXPECT_EQ(lit, 0);
}

TEST_F(MachineryTest, ATimedItemGoesBackAfterEachUseAndADestroyedOneIsSkipped) {
    const Template puff("Puff", [](SceneObject& root) {
        root.Add<PoolItem>();
        root.Add<ReleaseAfterDelay>();
    });
    Ref<SceneObject> item;
    for (int use = 0; use < 2; ++use) {
        item = Pool::Instance().Get(puff, {});
        // The item goes back after about 3 seconds: it is still out at 2.9 and gone at 3.1. The
        // second pass shows that the delay starts anew with each use.
        Play(2.9);
        EXPECT_TRUE(item->IsActiveSelf());
        Play(0.2);
        EXPECT_FALSE(item->IsActiveSelf());
    }
    // The pool still knows this item, but has to pass over it and hand out a living one.
    item->DestroyImmediate();
    EXPECT_TRUE(Pool::Instance().Get(puff, {}).IsActiveSelf());
}

TEST_F(MachineryTest, AComponentPoolReusesWhatIsSwitchedOffAndGrowsOnlyWhenAllowed) {
    ComponentPool<PoolItem> pool(Template("Spark", [](SceneObject& root) { root.Add<PoolItem>(); }), 1);
    PoolItem& first = pool.GetFreeElement();
    // The pool was made with one element, which is in use, and it may not grow unless AutoExpand
    // is set.
    EXPECT_THROW(pool.GetFreeElement(), std::runtime_error);
    pool.AutoExpand = true;
    EXPECT_NE(&pool.GetFreeElement(), &first);
    // Switching the object off is enough to make its element free; no release is called.
    first.Object().SetActive(false);
    EXPECT_EQ(&pool.GetFreeElement(), &first);
    EXPECT_TRUE(pool.GetAllFreeElements().empty());
}

TEST_F(MachineryTest, ANameAlwaysGivesOneIdentifierUnderWhichItsObjectIsFound) {
    const std::string key = GUID::FromName("Location1/Nursery/ExhibitsSpot");
    // The identifier is fixed by the name alone. If the way it is derived changed, stored keys
    // would no longer find their objects.
    EXPECT_EQ(key, "727968cf-246c-4498-8c27-b50b57fd6f10") << "saves hold this key";
    EXPECT_NE(key, GUID::FromName("Location2/Nursery/ExhibitsSpot"));

    auto& guid = SceneObject::Create("Spot").Add<GUID>(key);
    EXPECT_EQ(GUID::Find(key), &guid);
    guid.Object().DestroyImmediate();
    EXPECT_FALSE(GUID::Find(key));
}

TEST_F(MachineryTest, DisposablesRunOnceAndCanBeCollectedAgain) {
    std::string log;
    CompositeDisposable trash;
    for (const char round : {'a', 'b'}) {
        trash.Retain(ActionDisposable([&log, round] { log += round; }));
        trash.Dispose();
        // The first Dispose emptied the collection, so the second finds nothing to run, and the
        // next round can fill it again.
        trash.Dispose();
    }
    EXPECT_EQ(log, "ab");
}

TEST_F(MachineryTest, OnlyTheStrongestHapticOfAFramePlaysAndNoneWhenSwitchedOff) {
    // The stronger one stands in the middle, so neither taking the first nor taking the last would
    // pass.
    for (const auto type : {MyHapticTypes::LightImpact, MyHapticTypes::Selection, MyHapticTypes::LightImpact}) {
        MyVibration::Haptic(type);
    }
    Frames(2);
    Settings::SetVibrationEnabled(false);
    MyVibration::Haptic(MyHapticTypes::Failure);
    Frames(2);
    EXPECT_THAT(Machine.Haptics, ElementsAre(HapticPreset::Selection));
}

TEST_F(MachineryTest, AZoneFiltersItsVisitorsAndTimesAStayAcrossAShortGap) {
    SceneObject& walker = Inactive("Walker");
    walker.Add<Collider>().Senses = LayerMask::Of({0});
    walker.Add<Rigidbody>();
    walker.SetActive(true);
    Play(3);

    // The zone appears under the walker, as a pay spot does under the hero. Its first frame is as long as a slow
    // device's, so it hears the walker stay before its first frame hook runs; the stay still counts from now.
    SceneObject& zone = Inactive("Zone");
    zone.Add<Collider>().IsTrigger = true;
    auto& stay = zone.Add<CounterTimeStayInCollider>();
    std::string heard;
    zone.Add<EnterTrigger>().OnInteract.Add(this, [&] { heard += '+'; });
    auto& forGhosts = zone.Add<EnterTrigger>();
    forGhosts.Tag = "Ghost";
    forGhosts.OnInteract.Add(this, [&] { heard += 'g'; });
    zone.SetActive(true);
    // Three times the speed makes this frame 0.05 game seconds long, enough for physics steps to
    // run before the first frame hook.
    Time::SetScale(3);
    Frames(1);
    Time::SetScale(1);
    Play(1);
    // The frame's 0.05 and the second played make 1.05. The 3 seconds the walker stood there
    // before the zone existed must not be counted.
    EXPECT_NEAR(stay.TimeSomeoneInCollider(), 1, 0.06);

    const auto leaveAndStay = [&](double away, double back) {
        walker.SetActive(false);
        Play(away);
        walker.SetActive(true);
        Play(back);
        return stay.TimeSomeoneInCollider();
    };
    // A gap of 0.03 seconds is bridged and the time runs on to about 2, while after 0.5 seconds it
    // starts again and reaches 1.
    EXPECT_NEAR(leaveAndStay(0.03, 1), 2, 0.1);
    EXPECT_NEAR(leaveAndStay(0.5, 1), 1, 0.06);
    // One entry at the start and one after each return: the short gap is bridged for the stay, not
    // for entering. No "g" is heard, since the walker does not carry that tag.
    EXPECT_EQ(heard, "+++");
}

TEST_F(MachineryTest, AGroupTakesTouchesOnlyFromTheEndOfItsShowingToTheStartOfItsHiding) {
    auto& group = SceneObject::Create("Panel").Add<CanvasGroup>();
    CanvasGroupExtension::Hide(group, 0.5f, 1);
    // The hiding waits 1 second and then fades for 0.5. At 0.9 touches are still taken; at 1.1
    // they are refused, though the fade is not over.
    Play(0.9);
    EXPECT_TRUE(group.Interactable);
    Play(0.2);
    EXPECT_FALSE(group.Interactable);
    // Called in the middle of the hiding, which it has to replace. Touches come back when the 0.5
    // seconds are over, not at 0.4.
    CanvasGroupExtension::Show(group, 0.5f);
    Play(0.4);
    EXPECT_FALSE(group.Interactable);
    Play(0.2);
    EXPECT_TRUE(group.Interactable && CanvasGroupExtension::IsActive(group));
    EXPECT_THROW(CanvasGroupExtension::Show(group, -1), std::invalid_argument);
}

TEST(MoneyString, IsCutToItsLeadingDigitsFromTenThousand) {
    for (const auto& [money, text] :
         {std::pair{-5, "0"}, {9999, "9999"}, {10'000, "10K"}, {999'999, "999K"}, {1'000'000, "1M"}, {INT_MAX, "2B"}}) {
        EXPECT_EQ(Helper::MoneyString(money), text);
    }
}

}  // namespace
}  // namespace Utils
