/*
 * Lets an automated player run the game on a fake device and checks what holds over minutes of
 * play: that a seed repeats its game, that money adds up, that mishaps get resolved, that spoilt
 * saves still start and that a killed game leaves a state it had flushed. The fixture's `Machine`
 * holds the save and `Game` plays on it, so a new `Game` carries on from the same data. Waiting is
 * done in game time, through `PlayUntil`.
 */
#include "playtest/playthrough.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <numeric>
#include <set>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "creatures/hero/hero.h"
#include "creatures/vehicles/bicycle.h"
#include "creatures/vehicles/bicycle_upgrade.h"
#include "economy/money/money_props.h"
#include "engine/scene/scenes.h"
#include "foundation/data/player_saves.h"
#include "foundation/locator.h"
#include "locations/activities/room_activity_controller.h"
#include "locations/location_logic.h"
#include "locations/rooms/money_stuck.h"
#include "locations/rooms/scaring/scaring_room_ai.h"
#include "support/fake_device.h"
#include "support/reported_events.h"

namespace Playtest {
namespace {

using testing::Contains;
using testing::HasSubstr;

// The values differ in type as well as in size, so a key is also tried with a type it was not
// meant to hold.
const KeyValueStore::Value Junk[] = {-7, INT_MIN, INT_MAX, -1e30f, 1e30f, NAN, "", "{\"9999:%s\xff"};

/// Remembers what its store held at every flush.
class RecordingDevice : public Testing::FakeDevice, public KeyValueStore {
public:
    KeyValueStore& Store() override { return *this; }
    bool HasFlushed(const KeyValueStore& state) const { return _flushes.contains(ChecksumOf(state)); }

private:
    bool Commit() override {
        _flushes.insert(ChecksumOf(*this));
        return true;
    }

    // Begins with the untouched store, so a game killed before its first flush matches too.
    std::set<std::uint64_t> _flushes{ChecksumOf(*this)};
};

class Playing : public testing::Test {
protected:
    void Start(const PlaythroughSetup& setup = {}) { Game.emplace(Machine, setup); }

    // The limit counts from now. The condition is asked after a frame and only while the game is
    // ready, so it can reach into the running location.
    bool PlayUntil(FunctionRef<bool()> holds, double limitSeconds) {
        for (const double end = Game->GameSeconds() + limitSeconds; Game->GameSeconds() < end;) {
            Game->PlayFrame();
            if (Game->Around().IsReady() && holds()) return true;
        }
        return false;
    }

    bool PlayUntil(const std::string& goal, double limitSeconds) {
        return PlayUntil([&] { return Game->HasReached(goal); }, limitSeconds);
    }

    void Play(double seconds) {
        PlayUntil([] { return false; }, seconds);
    }

    /// A player with a fortune needs only a few minutes for it.
    void BuildTheManor(const PlaythroughSetup& setup = {}) {
        Machine.Store().SetInt("Money", 25'000);
        Start(setup);
        ASSERT_TRUE(PlayUntil("Location1", 15 * 60));
    }

    // Drives the frames by hand, with `Game->Rest` in place of the player's moves. `Watch` follows
    // each step, so the checks go on while the hero is idle.
    void Rest(double seconds) {
        for (double rested = 0; rested < seconds; rested += Playthrough::FrameTime) {
            Game->Rest();
            Game->Step();
            Game->Watch();
        }
    }

    /// The playthrough's own watch sees to it that the piles pay exactly.
    void CheckIdling(double seconds) {
        // Notes of money are left out because the piles are expected to grow; anything else that
        // keeps growing shows up in this count.
        const auto countAllButMoney = [] {
            const auto isMoney = [](const Component* part) { return part->Object().GetInParents<MoneyProps>(); };
            return std::ranges::count_if(Scenes::FindAll<Component>(Include::Inactive), std::not_fn(isMoney));
        };
        BuildTheManor();
        Rest(seconds / 3);
        // The later count may be a twentieth higher: 1000 parts settled allow 1050.
        const auto settled = countAllButMoney();
        const int worth = WorthOfPiles();
        Rest(seconds * 2 / 3);
        // The pool may still gain a visitor or two.
        EXPECT_LE(countAllButMoney(), settled * 21 / 20);
        EXPECT_GT(WorthOfPiles(), worth + 2000);

        // The money watch sees to it that whatever leaves the piles reaches the wallet.
        const int piled = WorthOfPiles();
        EXPECT_TRUE(PlayUntil([&] { return WorthOfPiles() < piled / 2; }, 600));
    }

    /// Starts on a copy of the save in which the chosen keys hold `junk`.
    void PlaySpoilt(const KeyValueStore::Value& junk, FunctionRef<bool(const std::string&)> isChosen) {
        // Ends the running game first, so that the save stands still while it is copied. On later
        // calls there is no game left and this does nothing.
        Game.reset();
        Testing::FakeDevice spoilt;
        for (const auto& [key, entry] : Machine.Store().All())
            spoilt.Store().Set(key, isChosen(key) ? junk : entry.Held);
        // There is no expectation to check: getting through 25 game seconds without an exception
        // or a crash is the test.
        Playthrough game(spoilt, {});
        while (game.GameSeconds() < 25) game.PlayFrame();
    }

    static std::vector<int> PileWorths() {
        std::vector<int> worths;
        for (const BaseRoomComponentHolder* room : Locator::LocationLogic()->Rooms()) {
            // A room adds an entry even when its pile is empty, so an index here is also the index
            // in `Rooms()`.
            int& worth = worths.emplace_back();
            for (const MoneyProps* note : room->MoneyStuck->PointsContainer->GetAllInChildren<MoneyProps>())
                worth += note->Value();
        }
        return worths;
    }

    static int WorthOfPiles() {
        const std::vector<int> worths = PileWorths();
        return std::reduce(worths.begin(), worths.end());
    }

    static RoomActivityController& Mishaps() { return *Locator::LocationLogic()->RoomActivityController; }

    // Declared before `Game`, so that it is destroyed after the playthrough that runs on it.
    Testing::FakeDevice Machine;
    std::optional<Playthrough> Game;
};

TEST(Playthroughs, OneSeedGivesOneGame) {
    const auto checksumOf = [](std::uint64_t seed) {
        Testing::FakeDevice device;
        Playthrough game(device, {.Seed = seed, .TakesOffers = true});
        while (game.GameSeconds() < 120) game.PlayFrame();
        return game.Checksum();
    };
    const std::uint64_t first = checksumOf(1);
    // Without this, equal checksums could mean that the seed is ignored. It also puts another game
    // between the two runs of seed 1, so anything left behind by an earlier game could show in the
    // last check.
    EXPECT_NE(checksumOf(2), first);
    EXPECT_EQ(checksumOf(1), first);
}

TEST_F(Playing, TheWatchNoticesMoneyThatComesOrGoesForNoReason) {
    for (const int amount : {-1, 1}) {
        Start();
        // At least one coin is needed before one can be taken away.
        ASSERT_TRUE(PlayUntil([] { return Wallet() > 0; }, 120));
        PlayerSaves::I().Money.Add(amount);
        EXPECT_THROW(Play(1), BrokenWatch) << amount;
    }
}

TEST_F(Playing, EveryKindOfMishapIsResolvedOnFootAndSurvivesARestart) {
    Machine.Store().SetInt("Money", 1'000);
    Start();
    const auto hasChore = [this] { return Game->Around().WaitingChore() != nullptr; };
    std::set<int> interrupted;
    std::set<int> resolved;
    while (std::ssize(resolved) < RoomActivityController::ActivityTypeCount) {
        ASSERT_TRUE(PlayUntil(hasChore, 4 * 60)) << "after " << Game->GameSeconds() << " s";
        const int kind = Mishaps().ActivityCount();
        // `insert` reports true only for a kind not met before. That one is cut short by a restart
        // while its chore waits, and is played to the end when it comes up again.
        if (interrupted.insert(kind).second) {
            Game->Restart();
            continue;
        }
        ASSERT_TRUE(PlayUntil([] { return !Mishaps().IsActivityScaringRoom; }, 60));
        resolved.insert(kind);
    }
    EXPECT_THAT(Testing::ReportedEvents("activity_"), Contains("activity_finished"));
}

TEST_F(Playing, APlayerWhoTakesOffersRidesBothVehiclesAndFillsTheWagons) {
    Start({.TakesOffers = true});
    bool hasScooted = false;
    bool hasFilledWagons = false;
    // Both flags stay set once they are true, because the two rides need not happen at the same
    // time.
    const auto hasDoneBoth = [&] {
        const Hero& hero = *Locator::Hero();
        const auto* bicycle = hero.IsOnBicycle() ? hero.Object().GetInChildren<Bicycle>() : nullptr;
        hasScooted |= hero.IsOnGyroscooter();
        hasFilledWagons |= bicycle && BicycleUpgrade::FullyUpgraded() && bicycle->IsFull();
        return hasScooted && hasFilledWagons;
    };
    EXPECT_TRUE(PlayUntil(hasDoneBoth, 20 * 60)) << "scooted: " << hasScooted;
    EXPECT_THAT(Testing::ReportedEvents("video_ads_watch", {"placement"}), Contains(HasSubstr("money_reward")));
}

TEST_F(Playing, TheEmployeesAloneKeepTheRoomsRunningPastAFaintedVisitor) {
    BuildTheManor();
    // Waits until no mishap holds a room, so that the count set next applies to the one to come.
    ASSERT_TRUE(PlayUntil([] { return !Mishaps().IsActivityScaringRoom; }, 60));
    Mishaps().SetActivityCount(static_cast<int>(ActivityType::Faint));
    for (int round = 0; round < 6; ++round) {
        const std::vector<int> before = PileWorths();
        Rest(5 * 60);
        const std::vector<int> after = PileWorths();
        // The mishap has to last through the round, or the round would not show the other rooms
        // running beside it. The loop below also reads its room.
        ASSERT_TRUE(Mishaps().IsActivityScaringRoom);
        for (std::size_t i = 0; i < after.size(); ++i) {
            const bool isHeld = Locator::LocationLogic()->Rooms()[i] == &Mishaps().IsActivityScaringRoom->Room();
            EXPECT_TRUE(isHeld || after[i] > before[i]) << "room " << i << " in round " << round;
        }
    }
}

TEST_F(Playing, WithTheHeroIdleNothingGrowsButThePilesAndTheyPayExactly) {
    CheckIdling(15 * 60);
}

TEST_F(Playing, TheGameStartsAndPlaysWhateverItsKeysHold) {
    BuildTheManor({.TakesOffers = true});
    // A fixed seed picks the same keys on each run, so a failure can be repeated.
    RandomSource random(1);
    for (const KeyValueStore::Value& junk : Junk) {
        // Also a few keys at a time, because a spoilt key can hide another.
        for (const float share : {1.f, 0.15f, 0.15f}) {
            PlaySpoilt(junk, [&](const std::string&) { return random.Value() <= share; });
        }
    }
}

TEST(Playthroughs, AKilledGameLeavesASaveAsOfOneOfItsFlushes) {
    const auto play = [](Testing::FakeDevice& device, double seconds) {
        Playthrough game(device, {.TakesOffers = true});
        while (game.GameSeconds() < seconds) game.PlayFrame();
    };
    // The same seed gives the same flushes.
    constexpr double Seconds = 240;
    // Plays undisturbed once, to collect the checksums of the flushes and to learn how long the
    // game takes in real time.
    RecordingDevice reference;
    const auto start = std::chrono::steady_clock::now();
    play(reference, Seconds);
    const auto lifetime = std::chrono::steady_clock::now() - start;

    for (int tenth = 0; tenth < 10; ++tenth) {
        Testing::TempFolder folder;
        const std::string path = folder.Path();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Testing::FakeDevice device(path);
            play(device, Seconds);
            _exit(0);
        }
        // The kills are spread from the very start to nine tenths of the measured time: if that
        // was 20 seconds, tenth 3 gets 6.
        std::this_thread::sleep_for(lifetime * tenth / 10);
        // `SIGKILL` cannot be caught, so the child has no chance to write once more.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // A new device on the same folder reads what the child left there. A half-written mix of
        // two flushes would match none of the recorded checksums.
        EXPECT_TRUE(reference.HasFlushed(Testing::FakeDevice(path).Store())) << "killed at tenth " << tenth;
    }
}

// The long forms, which scripts/soak runs.

TEST_F(Playing, DISABLED_EightIdleHours) {
    // Settles for 2 hours 40 minutes and compares over the remaining 5 hours 20 minutes.
    CheckIdling(8 * 3600);
}

TEST_F(Playing, DISABLED_EveryKeySpoiltInTurn) {
    BuildTheManor({.TakesOffers = true});
    for (const auto& entry : Machine.Store().All()) {
        SCOPED_TRACE(entry.first);
        for (const KeyValueStore::Value& junk : Junk) {
            // Spoils one key at a time, so the trace names the key at fault. The junk goes into a
            // copy, so each round starts from the same save.
            PlaySpoilt(junk, [&](const std::string& key) { return key == entry.first; });
        }
    }
}

}  // namespace
}  // namespace Playtest
