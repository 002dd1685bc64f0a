#include "playtest/playthrough.h"

#include <climits>
#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "creatures/hero/hero.h"
#include "creatures/vehicles/bicycle.h"
#include "creatures/vehicles/bicycle_upgrade.h"
#include "engine/scene/scenes.h"
#include "foundation/data/player_saves.h"
#include "foundation/locator.h"
#include "foundation/pool/pool.h"
#include "locations/activities/room_activity_controller.h"
#include "locations/location_logic.h"
#include "support/fake_device.h"
#include "support/reported_events.h"

namespace Playtest {
namespace {

using testing::Contains;
using testing::HasSubstr;

class Playing : public testing::Test {
protected:
    void Start(const PlaythroughSetup& setup = {}) { Game.emplace(Machine, setup); }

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

    static RoomActivityController& Mishaps() { return *Locator::LocationLogic()->RoomActivityController; }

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
    EXPECT_NE(checksumOf(2), first);
    EXPECT_EQ(checksumOf(1), first);
}

TEST_F(Playing, TheWatchNoticesMoneyThatComesOrGoesForNoReason) {
    for (const int amount : {-1, 1}) {
        Start();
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

TEST_F(Playing, WithTheHeroIdleNothingGrowsButThePilesAndTheyPayExactly) {
    BuildTheManor();
    const auto idleAndCount = [this](int minutes) {
        for (int frame = 0; frame < minutes * 3600; ++frame) {
            Game->Rest();
            Game->Step();
            Game->Watch();
        }
        const auto all = Scenes::FindAll<Component>(Include::Inactive);
        return std::ranges::count_if(all,
                                     [](const Component* part) { return !part->Object().GetInParents<PoolItem>(); });
    };
    const auto settled = idleAndCount(5);
    const std::size_t notes = Game->Around().Pickups.size();
    EXPECT_LE(idleAndCount(10), settled + 20);
    EXPECT_GT(Game->Around().Pickups.size(), notes + 200);

    const int before = Wallet();
    EXPECT_TRUE(PlayUntil([&] { return Wallet() > before + 2000; }, 120));
}

TEST_F(Playing, TheGameStartsAndPlaysWhateverItsKeysHold) {
    BuildTheManor({.TakesOffers = true});
    Game.reset();
    const KeyValueStore::Value junk[] = {-7, INT_MIN, INT_MAX, -1e30f, 1e30f, NAN, "", "{\"9999:%s\xff"};
    RandomSource random(1);
    for (std::size_t round = 0; round < 3 * std::size(junk); ++round) {
        // First every key at once, and then a few at a time, because a spoilt key can hide another.
        const float share = round < std::size(junk) ? 1 : 0.15f;
        Testing::FakeDevice spoilt;
        for (const auto& [key, entry] : Machine.Store().All()) {
            spoilt.Store().Set(key, random.Value() <= share ? junk[round % std::size(junk)] : entry.Held);
        }
        SCOPED_TRACE(round);
        Playthrough game(spoilt, {});
        while (game.GameSeconds() < 25) game.PlayFrame();
    }
}

}  // namespace
}  // namespace Playtest
