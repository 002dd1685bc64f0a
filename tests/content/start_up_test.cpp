/*
 * Checks the start of the game from two sides: asset validation has to name the place of a fault
 * in the data, and the saved session counter and money have to carry over from one start to the
 * next.
 */
#include <gmock/gmock.h>

#include "engine/assets/json.h"
#include "support/game_test.h"

namespace Content {
namespace {

using StartUpTest = Testing::GameTest;

TEST_F(StartUpTest, ALocationThatCouldNotBeBuiltIsRejectedBeforePlay) {
    EXPECT_NO_THROW(ValidateAssets());
    constexpr const char* Defs = "DefsFacade.json";
    constexpr const char* Manor = "floor_plans/Location1.json";
    // Each row holds a file, a text in it, the replacement and the place that the error must name.
    // The third row closes a list after the teddy, so that the entries behind it move to another
    // field.
    const std::tuple<const char*, std::string, const char*, const char*> cases[] = {
        {Defs, R"("MoneyCase")", R"("Purse")", "LocationDefs[1].StartMoneyPrefab"},
        {Defs, R"("MoneyCase")", R"("MoneyCaseBurst")", "LocationDefs[1].StartMoneyPrefab"},
        {Defs, R"(":teddy"},)", R"(":teddy"}], "Unsold": [)", "HasTutorial"},
        {Defs, R"("Prefab": "Location3")", R"("Prefab": "Location1")", "LocationDefs[2].Prefab"},
        {Defs, R"("Prefab": "Location1")", R"("Locked": true)", "LocationDefs[0].Locked"},
        {Manor, R"(["vampire", "clown"])", "[]", "Rooms[0].Costumes[0]"},
        {Manor, R"("oven")", R"("stove")", "Rooms[2].RunAwayFrom"},
    };
    for (const auto& [file, sound, faulty, place] : cases) {
        RestartRun();
        std::string text = *Assets::ReadText(file);
        // Replaces the first occurrence alone. A text that is no longer in the file makes replace
        // throw std::out_of_range, so these rows must follow the shipped data.
        Assets::Override(file, text.replace(text.find(sound), sound.size(), faulty));
        EXPECT_THAT(ValidateAssets, testing::ThrowsMessage<AssetError>(testing::HasSubstr(place)));
    }
}

TEST_F(StartUpTest, EveryStartCountsASessionAndFindsTheMoneyOfTheLast) {
    for (int start = 1; start <= 3; ++start) {
        StartGame();
        EXPECT_EQ(Prefs().GetInt("Analytics_SessionCounter"), start);
        Money().Add(100);
        // Every start adds 100 to what was saved, so the third must read 300. A start that lost
        // the money would read 100 again.
        EXPECT_EQ(Prefs().GetInt("Money"), start * 100);
    }
}

}  // namespace
}  // namespace Content
