/*
 * Feeds a small definitions file to the loader and checks what the game's records make of it. One
 * sound text serves all the tests, which either spoil it in one place or rely on its prices and
 * ids. A restart rebuilds the records from that text while the stored preferences stay, which is
 * how the tests see what a later session would read. Ids, purchases, timed bonuses and improvement
 * levels are then followed down to their stored keys.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/assets/json.h"
#include "foundation/data/player_saves.h"
#include "support/run_test.h"

namespace Gameplay {
namespace {

constexpr const char* SoundDefinitions = R"({
  "HeroImprovements": {
    "HeroCapacity": {"Levels": [{"Value": 1}, {"Value": 1.5, "Price": 100}, {"Value": 2, "Price": 250}]},
    "HeroMoveSpeed": {"Levels": [{"Value": 1}]}},
  "EmployeeImprovements": {
    "EmployeeCapacity": {"Levels": [{"Value": 1}, {"Value": 2, "Price": 40}]},
    "EmployeeSpeed": {"Levels": [{"Value": 1}]}},
  "LocationDefs": [{"ID": "L1",
    "RoomDefs": [
      {"ID": "R1", "BuyBlockers": []},
      {"ID": "R2", "Price": 30, "BuyBlockers": ["L1/R1"], "ExhibitDefs": [{"ID": "E3", "Price": 20}],
       "ActorDefs": [{"ID": "A"}], "UpgradeRoomDefs": [{"ID": "U"}]}],
    "EmployeeDefs": [{"ID": "Igor", "BuyBlockers": ["L1/R2"]}]}]})";

class DefinitionsTest : public Testing::RunTest {
protected:
    DefinitionsTest() { Restart(); }

    // The text is put in after the new run has begun and before the tests ask for a record.
    void Restart() {
        RestartRun();
        Assets::Override("DefsFacade.json", SoundDefinitions);
    }

    static MoneyProperty& Money() { return PlayerSaves::I().Money; }
};

TEST_F(DefinitionsTest, AFaultyFileIsRejectedWithItsPlaceAndReason) {
    struct Case {
        const char* Sound;
        const char* Faulty;
        const char* Place;
        const char* Reason;
    };
    const Case cases[] = {
        {"\"LocationDefs\":", "\"LocationDefs\"", "DefsFacade.json", "line 8"},
        {"\"Price\": 30", "\"Price\": \"30\"", "RoomDefs[1].Price", "number"},
        {"\"ID\": \"R2\"", "\"ID\": \"R1\"", "RoomDefs[1].ID", "sibling"},
        {"\"ID\": \"A\"", "\"ID\": \"E3\"", "ActorDefs[0].ID", "sibling"},
        {"\"ID\": \"Igor\"", "\"ID\": \"R2E3\"", "EmployeeDefs[0].ID", "same save keys as L1/R2/E3"},
        {"[\"L1/R1\"]", "[\"L1/r1\"]", "RoomDefs[1].BuyBlockers[0]", "names nothing"},
        {"[\"L1/R1\"]", "[\"L1/R2\"]", "RoomDefs[1].BuyBlockers[0]", "wait on itself"},
        {"\"BuyBlockers\": []", "\"BuyBlockers\": [\"L1/Igor\"]", "RoomDefs[0].BuyBlockers[0]", "wait on itself"},
        {"[{\"Value\": 1}]", "[]", "HeroMoveSpeed.Levels", "at least one"},
    };
    using testing::HasSubstr;
    for (const Case& fault : cases) {
        std::string text = SoundDefinitions;
        // Replaces the first match in a fresh copy, so faults do not add up. For the empty levels
        // that is HeroMoveSpeed, as HeroCapacity's list goes on after its first value. A Sound
        // that no longer occurs makes replace throw.
        Assets::Override("DefsFacade.json", text.replace(text.find(fault.Sound), strlen(fault.Sound), fault.Faulty));
        // Two cases are less plain. An employee R2E3 in L1 would be stored as L1R2E3, just like
        // exhibit E3 in room R2. And R1 waiting for Igor closes a circle, since Igor waits for R2
        // and R2 for R1.
        EXPECT_THAT(DefsFacade::LoadDefs,
                    testing::ThrowsMessage<AssetError>(
                        testing::AllOf(HasSubstr("DefsFacade.json"), HasSubstr(fault.Place), HasSubstr(fault.Reason))));
    }
    Assets::Override("DefsFacade.json", std::nullopt);
    EXPECT_THROW(DefsFacade::LoadDefs(), AssetError);
}

TEST_F(DefinitionsTest, AnIdFindsItsRecordAtEveryDepthOrNothing) {
    for (const std::string path : {"L1", "L1/R2", "L1/Igor", "L1/R2/E3", "L1/R2/A", "L1/R2/U"}) {
        const Id id = Id::FromPath(path);
        ASSERT_TRUE(id.Data()) << path;
        // For a path without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path
        // is taken as the id.
        EXPECT_EQ(id.Data()->Id(), path.substr(path.rfind('/') + 1));
        // Compares addresses: the record has to refer to the loaded definition, not to a copy of
        // it.
        EXPECT_EQ(&id.Data()->BaseDef, id.Def());
    }
    // Parts that exist are not enough: E3 is real but lies in R2, so asking for it under R1 finds
    // nothing.
    for (const char* path : {"", "/R2/E3", "L2", "L1/R9", "L1/R1/E3"}) EXPECT_FALSE(Id::FromPath(path).Data()) << path;
}

TEST_F(DefinitionsTest, PurchasesAreKeptUnderTheirIdsRunTogether) {
    const Id exhibit = Id::FromPath("L1/R2/E3");
    exhibit.Data()->IsBought.SetValue(true);
    exhibit.Data()->MoneyTaken.SetValue(20);
    // The ids are joined without a separator and followed by the field's name. The spelling is
    // part of the stored key, so changing it would lose existing purchases.
    EXPECT_EQ(Prefs().GetInt("L1R2E3isBuyed"), 1);
    EXPECT_EQ(Prefs().GetInt("L1R2E3moneyTaked"), 20);

    // A negative amount in the store has to read as 0 after the restart.
    Prefs().SetInt("L1R2moneyTaked", -9);
    Restart();
    // The Id was made before the restart and finds the new record, as Data() is asked again.
    EXPECT_TRUE(exhibit.Data()->CountsAsBought());
    // R1 was never bought, but it has no price and so counts as bought; R2 costs 30 and does not.
    EXPECT_TRUE(Id::FromPath("L1/R1").Data()->CountsAsBought());
    EXPECT_FALSE(Id::FromPath("L1/R2").Data()->CountsAsBought());
    EXPECT_EQ(Id::FromPath("L1/R2").Data()->MoneyTaken.Value(), 0);
}

TEST_F(DefinitionsTest, GyroscooterTimeIsAddedToItsEndOrToNow) {
    GyroscooterData& scooter = PlayerSaves::I().GyroscooterData;
    scooter.AddSeconds(600);
    scooter.AddSeconds(60);
    EXPECT_EQ(scooter.SecondsLeft(), 660);
    Machine.PassSeconds(3600);
    EXPECT_EQ(scooter.SecondsLeft(), 0);
    // The old end has passed by now, so the 60 seconds count from the present. Added to that end
    // they would have been over already.
    scooter.AddSeconds(60);
    EXPECT_EQ(scooter.SecondsLeft(), 60);
}

TEST_F(DefinitionsTest, AnImprovementIsBoughtLevelByLevel) {
    constexpr ImprovementId Capacity = ImprovementId::HeroCapacity;
    ImprovementsModel& hero = GameSession::ImprovementsModelHero();
    // One short of the 100 that the first level costs.
    Money().SetValue(99);
    EXPECT_FALSE(hero.LevelUp(Capacity));
    Money().SetValue(1000);
    float announced = 0;
    // Reads the value inside the handler, so the level has to be raised before the event is sent.
    hero.OnUpgraded.Add(this, [&](ImprovementId id) { announced = hero.GetValue(id); });
    EXPECT_TRUE(hero.LevelUp(Capacity));
    EXPECT_EQ(announced, 1.5f);
    EXPECT_TRUE(hero.LevelUp(Capacity));
    // The table has three levels, 0 to 2, so nothing is left to buy and nothing is charged: 1000 -
    // 100 - 250 = 650.
    EXPECT_FALSE(hero.LevelUp(Capacity));
    EXPECT_EQ(Money().Value(), 650);
    EXPECT_EQ(Prefs().GetInt("HeroCapacity"), 2);
}

TEST_F(DefinitionsTest, SellingRefundsOneTableAndLeavesTheOther) {
    Prefs().SetInt("HeroCapacity", 2);
    Prefs().SetInt("EmployeeCapacity", 1);
    GameSession::ImprovementsModelHero().SellAllStats();
    // Level 2 was reached by paying 100 and 250, and both come back.
    EXPECT_EQ(Money().Value(), 350);
    EXPECT_EQ(Prefs().GetInt("HeroCapacity"), 0);
    EXPECT_EQ(Prefs().GetInt("EmployeeCapacity"), 1);
}

TEST_F(DefinitionsTest, AStoredLevelOutsideItsTableActsAsTheNearestInside) {
    // Levels run from 0 to 2, so values below give 1 and values above give 2. The huge numbers
    // make sure that the level is limited before it is used as an index.
    for (const auto& [stored, value] : {std::pair{-1, 1.f}, {-2'000'000'000, 1.f}, {2'000'000'000, 2.f}}) {
        Prefs().SetInt("HeroCapacity", stored);
        Restart();
        EXPECT_EQ(GameSession::ImprovementsModelHero().GetValue(ImprovementId::HeroCapacity), value) << stored;
    }
}

}  // namespace
}  // namespace Gameplay
